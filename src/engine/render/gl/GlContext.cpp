#include "engine/render/gl/GlContext.h"

#include "engine/base/Error.h"

#include <SDL2/SDL.h>
#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
// The GL driver stays loaded, or the leak check would report all that only its globals point to.
extern "C" int dlclose(void*)
{
    return 0;
}
#endif

namespace fc {
namespace {

SDL_Window* CreateHiddenWindow()
{
    GlContext::RequestAttributes();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window)
        throw Error("Cannot create an offscreen surface: {}", SDL_GetError());
    return window;
}

} // namespace

SdlVideo::SdlVideo(const char* drivers, Signals signals)
{
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, signals == Signals::Untouched ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error("There is no display to open a window on: {}", SDL_GetError());
}

SdlVideo::~SdlVideo()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlContext::RequestAttributes()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

GlContext::GlContext(SDL_Window& window) : m_context(SDL_GL_CreateContext(&window), SDL_GL_DeleteContext)
{
    if (!m_context)
        throw Error("OpenGL ES 3 is not available: {}", SDL_GetError());

    // Pictures come and go in large blocks, and so do the textures of software GL. Left to itself, the
    // allocator soon takes those from its heap, which never gives them back.
    constexpr int kLargeBlock = 1 << 19;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, 4 * kLargeBlock);
}

OffscreenContext::OffscreenContext() : m_window(CreateHiddenWindow(), SDL_DestroyWindow), m_context(*m_window)
{
}

} // namespace fc
