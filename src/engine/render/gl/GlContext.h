#pragma once

#include <memory>

struct SDL_Window;

namespace fc {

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
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    GlContext m_context;
};

} // namespace fc
