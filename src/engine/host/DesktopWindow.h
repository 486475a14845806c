#pragma once

#include "engine/host/SmoothingGovernor.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Preparer.h"
#include "engine/render/gl/GlContext.h"

#include <chrono>
#include <optional>
#include <string>

union SDL_Event;

namespace fc {

struct WindowOptions {
    std::string title;
    /// The name of a sprite, or empty.
    std::string icon;
    /// Without one, the window is 9:16 and nearly as tall as the display.
    std::optional<IVec2> size;
};

/// Shows an engine in a window, feeds it the mouse, touches and keys, and keeps its frames in time.
class DesktopWindow {
public:
    /// Throws an `Error` of one line when there is no display to open a window on.
    DesktopWindow(Engine& engine, const WindowOptions& options);

    /// Plays until the window is closed or the process is asked to end.
    void Run();

private:
    using Time = std::chrono::steady_clock::time_point;

    void SetIcon(const std::string& sprite);
    void FollowWindowSize();
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleTouch(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void SetInBackground(bool inBackground);
    Vec2 ToCanvas(Vec2 fractionOfWindow) const;
    Vec2 ToCanvas(int x, int y) const;
    void RunFrame();
    void WaitForNextFrame();

    Engine& m_engine;
    SdlVideo m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    GlContext m_context;
    Renderer m_renderer{m_engine};
    CanvasRenderer m_canvasRenderer{m_engine, m_renderer};
    Preparer m_preparer{m_engine, m_canvasRenderer};
    std::optional<SmoothingGovernor> m_smoothing; ///< Only on software GL.
    double m_lastFrame = 0;
    Time m_nextFrame;
    bool m_inBackground = false;
    bool m_closing = false;
};

} // namespace fc
