/*
 * Hosts the engine in an SDL window. Construction picks a video driver, opens the window and
 * creates the GL context; `Run` then drains SDL's events, steps the engine, draws, swaps and
 * sleeps until the next deadline. Mouse and touch positions pass through `ToCanvas` on their way
 * to the engine's input queue, which hands them out during a later step. While the window is
 * minimised or hidden no frame runs, and the loop just waits for events.
 */
#include "engine/host/DesktopWindow.h"

#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/gl/GlCommands.h"

#include <SDL2/SDL.h>
#include <sys/resource.h>

#include <thread>

namespace fc {
namespace {

using std::chrono::steady_clock;

// The mouse shares the input queue with real fingers, so it needs an id of its own.
constexpr int kMouseFinger = -1;
constexpr IVec2 kSmallestSize{180, 320};
/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.9f;
// Stands in when the display's mode cannot be read or reports a rate of 0.
constexpr int kUsualRefreshRate = 60;
/// A signal does not end the wait for an event, so a minimised window looks up this often.
constexpr int kBackgroundWakeMilliseconds = 250;

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable)
{
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL would fall back on a driver that shows nothing, and the game would run unseen.
const char* ChooseVideoDriver()
{
    if (IsSet("SDL_VIDEODRIVER"))
        return SDL_getenv("SDL_VIDEODRIVER");
    // SDL tries the listed drivers in order, so with both displays present Wayland is used if X11
    // fails.
    if (IsSet("WAYLAND_DISPLAY"))
        return IsSet("DISPLAY") ? "x11,wayland" : "wayland";
    if (IsSet("DISPLAY"))
        return "x11";
    throw Error("There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

// The tighter side decides, which keeps the reference proportions. With 1920x1000 usable, 90%
// leaves 1728x900; a 9:16 window is limited by the height and becomes 506x900.
IVec2 SizeToFitDisplay()
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return Screen().PixelSize();
    const Vec2 room = Vec2(usable.w, usable.h) * kShareOfDisplay / Screen::kReferenceSize;
    return glm::round(Screen::kReferenceSize * std::min(room.x, room.y));
}

SDL_Window* OpenWindow(const WindowOptions& options)
{
    // A touch is a finger and not a mouse as well, and the click that focuses the window counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // By default SDL asks X11 window managers to suspend compositing for its windows; 0 leaves the
    // desktop's effects running.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Must precede the window's creation, because SDL chooses the window's pixel format from these
    // attributes.
    GlContext::RequestAttributes();

    const IVec2 size = options.size ? *options.size : SizeToFitDisplay();
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                         size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        throw Error("Cannot open a window: {}", SDL_GetError());
    SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
    return window;
}

int RefreshRate(SDL_Window* window)
{
    // Zeroed, so that a failed query leaves a rate of 0 and takes the fallback.
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

/// Unlike the steady clock this runs on while the machine sleeps, as the game's real time must.
double SecondsSinceBoot()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Linux reports `ru_maxrss` in kilobytes. It is a high-water mark that does not fall when memory
// is freed, so once it passes the governor's limit, smoothing stays off.
double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace

// The members depend on their order of declaration: video, window, context, then the renderers
// that draw with that context. They are destroyed in reverse.
DesktopWindow::DesktopWindow(Engine& engine, const WindowOptions& options)
    : m_engine(engine), m_video(ChooseVideoDriver(), SdlVideo::Signals::AskToQuit),
      m_window(OpenWindow(options), SDL_DestroyWindow), m_context(*m_window)
{
    SDL_GL_SetSwapInterval(1);
    if (gl::IsSoftware())
        m_smoothing.emplace();
    if (!options.icon.empty())
        SetIcon(options.icon);
    // Sizes the engine's screen before the first frame, without waiting for a window event.
    FollowWindowSize();
    engine.services.Register<FrameCapture>(
        std::make_unique<FrameCapture>([this]() -> Renderer& { return m_renderer; }));
}

void DesktopWindow::Run()
{
    // Both clocks start here and not at construction, so loading in between does not count towards
    // the first step.
    m_lastFrame = SecondsSinceBoot();
    m_nextFrame = steady_clock::now();
    while (!m_closing && !m_engine.quitRequested) {
        // The null event leaves whatever arrived in the queue, for the polling loop below to
        // handle.
        if (m_inBackground)
            SDL_WaitEventTimeout(nullptr, kBackgroundWakeMilliseconds);
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event);
        // Checked again because the events just handled may have hidden or closed the window.
        if (!m_inBackground && !m_closing) {
            RunFrame();
            WaitForNextFrame();
        }
    }
    // Leaving counts as suspending. Closed while minimised, the window emits this twice without a
    // resume between, so listeners must bear the repetition.
    m_engine.suspending.Emit();
}

void DesktopWindow::SetIcon(const std::string& sprite)
{
    Bitmap icon = Bitmap::LoadPng(m_engine.sprites.Get(sprite).picture);
    // The surface borrows the bitmap's pixels, so `icon` must outlive it. SDL copies the picture
    // for the window, and both can go afterwards.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_window.get(), surface);
    SDL_FreeSurface(surface);
}

void DesktopWindow::FollowWindowSize()
{
    IVec2 pixels;
    SDL_GL_GetDrawableSize(m_window.get(), &pixels.x, &pixels.y);
    m_engine.screen.Resize(pixels);
}

void DesktopWindow::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: m_closing = true; break;
    case SDL_WINDOWEVENT:
        // Done for each window event, whatever its kind, since moving to a denser display can
        // change the pixel size as well. Repeats do no harm: `SetInBackground` emits on a change
        // alone.
        FollowWindowSize();
        SetInBackground((SDL_GetWindowFlags(m_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) !=
                        0);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: HandleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleTouch(event); break;
    case SDL_KEYDOWN: HandleKey(event); break;
    case SDL_TEXTINPUT: m_engine.input.QueueText(event.text.text); break;
    default: break;
    }
}

void DesktopWindow::HandleMouse(const SDL_Event& event)
{
    TouchInput& input = m_engine.input;
    if (event.type == SDL_MOUSEWHEEL) {
        const SDL_MouseWheelEvent& wheel = event.wheel;
        // SDL counts up and right as positive, while the queue wants top and left, so the
        // horizontal part is subtracted: one notch to the right gives -1.
        input.QueueWheel(ToCanvas(wheel.mouseX, wheel.mouseY), wheel.preciseY - wheel.preciseX);
    } else if (event.type == SDL_MOUSEMOTION) {
        // Movement without the left button is dropped, as there is no finger down to move.
        if (event.motion.state & SDL_BUTTON_LMASK)
            input.QueueMove(kMouseFinger, ToCanvas(event.motion.x, event.motion.y));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 point = ToCanvas(event.button.x, event.button.y);
        if (event.type == SDL_MOUSEBUTTONDOWN)
            input.QueueDown(kMouseFinger, point);
        else
            input.QueueUp(kMouseFinger, point);
    }
}

void DesktopWindow::HandleTouch(const SDL_Event& event)
{
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Trackpads report fingers too, but theirs are places on the pad and not on the window.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;

    const auto finger = static_cast<int>(touch.fingerId);
    const Vec2 point = ToCanvas({touch.x, touch.y});
    if (event.type == SDL_FINGERDOWN)
        m_engine.input.QueueDown(finger, point);
    else if (event.type == SDL_FINGERMOTION)
        m_engine.input.QueueMove(finger, point);
    else
        m_engine.input.QueueUp(finger, point);
}

void DesktopWindow::HandleKey(const SDL_Event& event)
{
    // A held Escape must not close one dialog after another.
    const SDL_Keycode key = event.key.keysym.sym;
    // Backspace may repeat, so that holding it goes on deleting. The keypad's Enter goes by the
    // name of Return.
    if (!event.key.repeat || key == SDLK_BACKSPACE)
        m_engine.input.QueueKey(SDL_GetKeyName(key == SDLK_KP_ENTER ? SDLK_RETURN : key));
}

void DesktopWindow::SetInBackground(bool inBackground)
{
    if (std::exchange(m_inBackground, inBackground) != inBackground)
        (inBackground ? m_engine.suspending : m_engine.resuming).Emit();
}

Vec2 DesktopWindow::ToCanvas(Vec2 fractionOfWindow) const
{
    return m_engine.screen.ToCanvas(fractionOfWindow * Vec2(m_engine.screen.PixelSize()));
}

// The mouse counts in points, of which a dense display has fewer than pixels.
Vec2 DesktopWindow::ToCanvas(int x, int y) const
{
    IVec2 points;
    SDL_GetWindowSize(m_window.get(), &points.x, &points.y);
    // The half aims at the middle of the point. With 400 points across 800 pixels, x = 100 gives
    // 100.5 / 400, which is pixel position 201, the middle of pixels 200 and 201.
    return ToCanvas((Vec2(x, y) + 0.5f) / Vec2(points));
}

void DesktopWindow::RunFrame()
{
    const Time now = steady_clock::now();
    const double previousFrame = std::exchange(m_lastFrame, SecondsSinceBoot());
    // Time the machine spent asleep is included in this step.
    m_engine.Step(m_lastFrame - previousFrame);

    const IVec2 size = m_engine.screen.PixelSize();
    m_renderer.Render(Framebuffer::OfWindow(size.x, size.y));
    if (m_smoothing) {
        // Before the swap, which may wait for the display.
        gl::Finish();
        const std::chrono::duration<double> frame = steady_clock::now() - now;
        m_renderer.smoothEdges = m_smoothing->Update(frame.count(), PeakMegabytes());
    }
    SDL_GL_SwapWindow(m_window.get());
    // Comes after the swap, so it neither delays this picture nor counts in the frame time that
    // the governor sees.
    m_preparer.Work();
}

void DesktopWindow::WaitForNextFrame()
{
    const int target = m_engine.screen.targetFrameRate;
    // At 60 a frame gets 16.7 ms. Waking 2 ms late leaves 14.7 ms until the next deadline, while a
    // frame of 40 ms moves the deadline to now and goes on without a sleep.
    const int rate = target > 0 ? target : RefreshRate(m_window.get());
    // Counted from the last deadline, so that oversleeping does not add up; time lost is not made good.
    m_nextFrame =
        std::max(m_nextFrame + steady_clock::duration(std::chrono::seconds(1)) / rate, steady_clock::now());
    std::this_thread::sleep_until(m_nextFrame);
}

} // namespace fc
