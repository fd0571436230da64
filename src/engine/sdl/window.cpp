/*
 * Shows a stage in an SDL window, passes input to it and paints it when something has changed.
 * `RunInWindow` catches the stop signals, starts SDL's video and then makes the window, which is
 * destroyed before video shuts down. `Window::Run` repeats one cycle: wait for an event or due
 * work, handle the input, run a frame if one is due, paint if needed. The input handlers do not
 * draw; they hand canvas points to the stage's pointer and request a frame.
 */
#include "engine/sdl/window.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#include "base/log.h"
#include "engine/sdl/painter.h"
#include "engine/sdl/viewport.h"

namespace zuvazoved::engine {

namespace {

/// Without work due the loop still looks up this often, so that a signal never waits long.
constexpr int LongestSleepMilliseconds = 250;
/// Of the display's usable height, at start.
constexpr float StartHeightShare = 0.9f;

// The handler does nothing but set this flag, since little else is allowed inside a signal
// handler. The loop polls it.
std::atomic<bool> stopSignalled = false;
// Keeps `RunInWindow` from catching the signals a second time, which would clear a stop that
// arrived while the game was starting.
bool signalsCaught = false;

extern "C" void OnStopSignal(int) {
    stopSignalled = true;
}

bool IsAsked(const char* videoDriver) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && std::strcmp(asked, videoDriver) == 0;
}

/// On a desktop without X11 or Wayland, SDL's probing prints lines of its own before it fails.
bool LacksDesktopDisplay() {
#if defined(__linux__) && !defined(__ANDROID__)
    // One of the three variables is enough to let SDL try.
    return !SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

constexpr const char* NoDisplay =
    "No display to open a window on: set DISPLAY or WAYLAND_DISPLAY, or SDL_VIDEODRIVER=dummy to run without one.";

// Holds SDL's video and event subsystems for as long as it lives. A constructor that throws gets
// no destructor call, so the off-screen case below quits the subsystems itself.
struct VideoSystem {
    VideoSystem() {
        if (LacksDesktopDisplay()) {
            throw std::runtime_error(NoDisplay);
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            throw std::runtime_error(fmt::format("No display to open a window on: {}", SDL_GetError()));
        }
        // Without a display SDL falls back to drawing off screen, where nobody would see the game.
        const char* driver = SDL_GetCurrentVideoDriver();
        // When `SDL_VIDEODRIVER` names this driver it was chosen rather than fallen back to, and
        // is accepted.
        if (driver && std::strcmp(driver, "offscreen") == 0 && !IsAsked(driver)) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            throw std::runtime_error(NoDisplay);
        }
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }
};

/// As tall as the display allows, in the screen's proportions.
SDL_Point StartSize() {
    SDL_Rect usable{0, 0, 0, 0};
    // A display that cannot tell its bounds gets a fixed size.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return {540, 1170};
    }
    float height = usable.h * StartHeightShare;
    // On a display that is narrow for its height the width is the limit. For a canvas twice as
    // tall as wide, 1920 by 1000 usable pixels give about 450 by 900, while 400 by 1000 give about
    // 360 by 720.
    height = std::min(height, usable.w * StartHeightShare * CanvasSize.y / CanvasSize.x);
    return {static_cast<int>(height * CanvasSize.x / CanvasSize.y), static_cast<int>(height)};
}

SDL_Renderer* CreateRenderer(SDL_Window* window) {
    if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
        return accelerated;
    }
    LogInfo("No accelerated renderer ({}); drawing in software.", SDL_GetError());
    if (SDL_Renderer* software = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) {
        return software;
    }
    throw std::runtime_error(fmt::format("The window cannot be drawn in: {}", SDL_GetError()));
}

class Window {
public:
    Window(const std::string& title, FrameLoop& frameLoop, const WindowOptions& windowOptions)
        : loop(frameLoop), options(windowOptions) {
        const SDL_Point size = StartSize();
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            throw std::runtime_error(fmt::format("No window can be opened: {}", SDL_GetError()));
        }
        renderer = CreateRenderer(window);
        // For measuring: each painted frame is reported with the monotonic clock's seconds.
        traceFrames = SDL_getenv("ZUVAZOVED_TRACE_FRAMES") != nullptr;
        painter.emplace(renderer, loop.GetStage().Assets().GetTypesetter());
        wakeEvent = SDL_RegisterEvents(1);
        // The wake-up runs on whichever thread posts, so it only pushes an event, which SDL allows
        // from other threads. It holds a copy of the event number and no reference to the window.
        // The event carries nothing; its arrival ends the wait.
        loop.Scheduler().SetWakeUp([wake = wakeEvent] {
            SDL_Event event{};
            event.type = wake;
            SDL_PushEvent(&event);
        });
    }

    ~Window() {
        // The loop can outlive the window, and a later post must not push events to an SDL that
        // has quit.
        loop.Scheduler().SetWakeUp([] {});
        painter.reset();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
    }

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void Run() {
        while (!closed && !stopSignalled) {
            WaitForWork();
            // The events just handled may have closed the window, and a signal may have come
            // during the wait.
            if (closed || stopSignalled) {
                break;
            }
            // An empty optional is unequal to zero, so no frame runs when nothing is scheduled.
            if (loop.TimeUntilDue() == Duration::zero()) {
                // `RunFrame` must stay on the left: the other way round, `||` would skip the frame
                // whenever painting was already needed.
                needsPainting = loop.RunFrame() || needsPainting;
            }
            if (loop.GetStage().IsQuitRequested()) {
                break;
            }
            if (needsPainting) {
                Paint();
            }
        }
    }

private:
    // Sleeps until an event arrives, work falls due or the longest sleep is over, then handles all
    // queued events.
    void WaitForWork() {
        const std::optional<Duration> due = loop.TimeUntilDue();
        int timeout = LongestSleepMilliseconds;
        if (due) {
            // Rounds up to whole milliseconds: 1 becomes 1 and 16,667 becomes 17. Rounding down
            // would give a timeout of zero shortly before the work is due, and the loop would spin
            // until then.
            const auto milliseconds = (due->count() + 999) / 1000;
            // The limit is applied in the wide type, so a very long delay cannot overflow the
            // `int`.
            timeout = static_cast<int>(std::min<decltype(milliseconds)>(milliseconds, LongestSleepMilliseconds));
        }
        SDL_Event event;
        if (timeout > 0 ? SDL_WaitEventTimeout(&event, timeout) : SDL_PollEvent(&event)) {
            Handle(event);
            // Emptying the queue lets a burst of mouse motion share one frame.
            while (!closed && SDL_PollEvent(&event)) {
                Handle(event);
            }
        }
    }

    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);

    // Computed anew at each use, so a resize needs no bookkeeping.
    Viewport CurrentViewport() const {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        return Viewport::Fitting(width, height);
    }

    /// From the window's points, which may be fewer than its pixels, to the canvas.
    Vec2 ToCanvas(float x, float y) const {
        int pointsWide = 0;
        int pointsHigh = 0;
        int pixelsWide = 0;
        int pixelsHigh = 0;
        SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
        SDL_GetRendererOutputSize(renderer, &pixelsWide, &pixelsHigh);
        // A window 400 points wide with 800 pixels has density 2, so point 100 is pixel 200. A
        // width of zero would otherwise be divided by.
        const float density = pointsWide > 0 ? static_cast<float>(pixelsWide) / pointsWide : 1;
        return CurrentViewport().ToCanvas({x * density, y * density});
    }

    // Clears and repaints everything, because SDL does not promise that the back buffer keeps its
    // contents after a present.
    void Paint() {
        SDL_SetRenderDrawColor(renderer, LetterboxColor.r, LetterboxColor.g, LetterboxColor.b, 255);
        SDL_RenderClear(renderer);
        painter->Paint(loop.GetStage().Draws(), CurrentViewport());
        SDL_RenderPresent(renderer);
        needsPainting = false;
        if (traceFrames) {
            const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
            std::fprintf(stderr, "frame %lld %.6f\n", ++framesPainted, now.count());
        }
    }

    FrameLoop& loop;
    WindowOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Optional because it can be made only once the renderer exists, and has to go before the
    // renderer does.
    std::optional<Painter> painter;
    Uint32 wakeEvent = 0;
    bool closed = false;
    // True at first, so that the window is painted even if no frame reports a change.
    bool needsPainting = true;
    bool traceFrames = false;
    long long framesPainted = 0;
    // Means something only while `fingerDown` is true.
    SDL_FingerID finger = 0;
    bool fingerDown = false;
};

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closed = true;
            return;
        case SDL_WINDOWEVENT:
            // A frame is requested so that the stage can show the effect of the cancelled pointer.
            // Other window events, such as a resize, only need the present draws painted again.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
                loop.GetStage().GetPointer().Cancel();
                loop.RequestFrame();
            }
            needsPainting = true;
            return;
        case SDL_KEYDOWN:
            // Key codes from 1 to 127 are ASCII and fit a `char`; arrows and function keys lie
            // above. Repeats of a held key are dropped. The code ignores Shift, so Shift with A
            // still arrives as `a`.
            if (options.passKeys && event.key.repeat == 0 && event.key.keysym.sym > 0 && event.key.keysym.sym < 128) {
                loop.PressKey(static_cast<char>(event.key.keysym.sym));
            }
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
            HandleMouse(event);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            HandleFinger(event);
            return;
        default:
            // A post from another thread wakes the loop, which then runs a frame when the scheduler says so.
            return;
    }
}

void Window::HandleMouse(const SDL_Event& event) {
    Pointer& pointer = loop.GetStage().GetPointer();
    // A touch is handled as such, not again as the mouse that the system makes of it.
    if (event.type == SDL_MOUSEWHEEL) {
        int x = 0;
        int y = 0;
        // The wheel is applied where the mouse is now, in window points like the other mouse
        // positions.
        SDL_GetMouseState(&x, &y);
        pointer.Wheel(ToCanvas(static_cast<float>(x), static_cast<float>(y)), event.wheel.preciseY);
    } else if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return;
        }
        pointer.Move(ToCanvas(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
    } else {
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
            return;
        }
        const Vec2 point = ToCanvas(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            pointer.Press(point);
        } else {
            pointer.Release(point);
        }
    }
    loop.RequestFrame();
}

void Window::HandleFinger(const SDL_Event& event) {
    // One finger plays; a second one is ignored until the first lifts.
    if (fingerDown && event.tfinger.fingerId != finger) {
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // SDL gives finger positions as fractions of the window: 0.5 in a window 400 points wide is
    // point 200.
    const Vec2 point = ToCanvas(event.tfinger.x * width, event.tfinger.y * height);
    Pointer& pointer = loop.GetStage().GetPointer();
    if (event.type == SDL_FINGERDOWN) {
        finger = event.tfinger.fingerId;
        fingerDown = true;
        pointer.Press(point);
    } else if (event.type == SDL_FINGERMOTION && fingerDown) {
        // A finger that landed while another was down stays ignored even after the first lifts, as
        // its moves then find `fingerDown` false. It has to touch anew to count.
        pointer.Move(point);
    } else if (event.type == SDL_FINGERUP && fingerDown) {
        fingerDown = false;
        pointer.Release(point);
    }
    loop.RequestFrame();
}

}  // namespace

void CatchStopSignals() {
    // Cleared before the handlers are installed, so that a signal caught right afterwards is not
    // lost.
    stopSignalled = false;
    std::signal(SIGTERM, OnStopSignal);
    std::signal(SIGINT, OnStopSignal);
    signalsCaught = true;
}

void RunInWindow(const std::string& title, FrameLoop& loop, const WindowOptions& options) {
    if (!signalsCaught) {
        CatchStopSignals();
    }
    const VideoSystem video;
    Window window(title, loop, options);
    window.Run();
}

}  // namespace zuvazoved::engine
