#pragma once

#include <memory>

struct SDL_Window;

namespace fc {

/// Keeps SDL's video running on one of the named drivers ("x11,wayland").
class SdlVideo {
public:
    /// Whether SIGINT and SIGTERM end the process, or arrive as a request to quit.
    enum class Signals { Untouched, AskToQuit };

    explicit SdlVideo(const char* drivers, Signals signals = Signals::Untouched);
    SdlVideo(const SdlVideo&) = delete;
    ~SdlVideo();
};

/// An OpenGL ES 3 context, current on this thread for as long as it lives.
class GlContext {
public:
    /// Call after SDL's video has started and before the window is created with `SDL_WINDOW_OPENGL`.
    static void RequestAttributes();

    explicit GlContext(SDL_Window& window);

private:
    std::unique_ptr<void, void (*)(void*)> m_context;
};

/// A context that needs no display, for screenshots, tests and measurements. Draw into a `Framebuffer`.
class OffscreenContext {
public:
    OffscreenContext();

private:
    SdlVideo m_video{"offscreen"};
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    GlContext m_context;
};

} // namespace fc
