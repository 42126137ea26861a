/*
 * Drives the game from SDL's event queue until quitting is requested. While focused, each round
 * handles the waiting events, steps the runtime, draws, presents and sleeps off what is left of
 * the frame; while unfocused it waits for events and redraws only when the window was resized or
 * exposed. SetFocused switches between the two, and frameStart carries the time from one frame to
 * the next. Positions reach Input in pixels with y growing upwards.
 */
#include "engine/platform/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/audio/SoundMixer.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

namespace {

/// After a hitch the game skips the time rather than take one huge step.
constexpr double LongestFrame = 1.0 / 3;
/// A signal doesn't end SDL's wait for an event, so even an idle game looks up this often.
constexpr int IdleWaitMilliseconds = 100;
constexpr int MouseFinger = 0;

class FrameLoop {
public:
    explicit FrameLoop(Window& window) : window(window) {}

    void Run() {
        FitScreen();
        Use<PictureBudget>().SetSpread(true);
        while (!application.IsQuitRequested()) {
            // Given no event to fill, SDL leaves it in the queue, and the loop below picks it up.
            if (!application.IsFocused()) SDL_WaitEventTimeout(nullptr, IdleWaitMilliseconds);
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
            // Asked again because the events just handled may have changed either.
            if (application.IsFocused() && !application.IsQuitRequested()) RunFrame();
        }
        application.AnnounceQuit();
    }

private:
    void RunFrame() {
        const double now = RealClock().RealSeconds();
        const double previous = std::exchange(frameStart, now);
        // After two seconds without a frame the game moves on by a third of a second.
        Runtime::Current().Step(std::min(now - previous, LongestFrame));
        Draw();
        KeepPace();
    }

    void Draw() {
        Log::Guarded("Drawing", [] { Use<Renderer>().DrawFrame(); });
        window.Present();
    }

    /// A frame that took nearly its time has already waited for the display; sleeping on would miss the next refresh.
    void KeepPace() const {
        // A target of 30 on a 60 Hz display gives 33.3 ms, 120 is cut to 60, and 0 is raised to 1,
        // so the division holds.
        const double period = 1.0 / std::clamp(application.TargetFrameRate(), 1, window.RefreshRate());
        const double left = frameStart + period - RealClock().RealSeconds();
        if (left > period / 8) std::this_thread::sleep_for(std::chrono::duration<double>(left));
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return application.Quit();
            case SDL_WINDOWEVENT: return HandleWindow(event.window);
        }
        if (application.IsFocused()) HandleInput(event);
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: return SetFocused(true);
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED: return SetFocused(false);
            // An unfocused loop runs no frames, so a resized or uncovered window is redrawn here;
            // a focused one gets its next frame anyway.
            case SDL_WINDOWEVENT_SIZE_CHANGED: FitScreen(); [[fallthrough]];
            case SDL_WINDOWEVENT_EXPOSED:
                if (!application.IsFocused()) Draw();
        }
    }

    void HandleInput(const SDL_Event& event) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) input.Press(MouseFinger, MouseAt(event.button));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) input.Release(MouseFinger, MouseAt(event.button));
                break;
            case SDL_MOUSEMOTION: input.Move(MouseFinger, MouseAt(event.motion)); break;
            case SDL_MOUSEWHEEL:
                input.Wheel(FromWindow(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
                break;
            case SDL_FINGERDOWN: input.Press(FingerOf(event.tfinger), FingerAt(event.tfinger)); break;
            case SDL_FINGERMOTION: input.Move(FingerOf(event.tfinger), FingerAt(event.tfinger)); break;
            case SDL_FINGERUP: input.Release(FingerOf(event.tfinger), FingerAt(event.tfinger)); break;
            case SDL_KEYDOWN: {
                const SDL_Keycode key = event.key.keysym.sym;
                if (!event.key.repeat && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) input.PressKey(Key::Back);
                if (!event.key.repeat && key == SDLK_s) input.PressKey(Key::S);
            }
        }
    }

    void SetFocused(bool focused) {
        // Losing focus and being minimised can both be reported for one change; the second does
        // nothing.
        if (focused == application.IsFocused()) return;
        // Handle drops input while unfocused, so a finger lifted then would otherwise stay
        // pressed.
        if (!focused) input.ReleaseAll();
        Use<SoundMixer>().SetPaused(!focused);
        application.SetFocused(focused);
        // Restarted so that the time away is not counted in the next frame.
        frameStart = RealClock().RealSeconds();
    }

    void FitScreen() {
        const glm::ivec2 size = window.PixelSize();
        Log::Guarded("Resizing", [&] { screen.Resize(size.x, size.y); });
    }

    Vec2 FromWindow(int x, int y) const {
        const Vec2 pixels = Vec2(x, y) * window.PixelDensity();
        // Window y runs down and game y runs up: at density 1 and height 960, y 100 becomes 860.
        return {pixels.x, screen.Height() - pixels.y};
    }
    Vec2 MouseAt(const auto& event) const { return FromWindow(event.x, event.y); }
    // Touch positions run from 0 to 1 across the window, so a y of 0.25 at height 960 becomes 720.
    Vec2 FingerAt(const SDL_TouchFingerEvent& event) const { return Vec2(event.x, 1 - event.y) * screen.Size(); }
    // Touches start at 1, so they never collide with the mouse at 0, and the mask keeps the result
    // within int: a fingerId of 5 becomes 6.
    static int FingerOf(const SDL_TouchFingerEvent& event) { return MouseFinger + 1 + (event.fingerId & 0xFFFFFF); }

    Window& window;
    Application& application = Use<Application>();
    Screen& screen = Use<Screen>();
    Input& input = Use<Input>();
    double frameStart = RealClock().RealSeconds();
};

} // namespace

void RunWindowLoop(Window& window) {
    Use<SoundMixer>().OpenDevice();
    FrameLoop(window).Run();
}

} // namespace Engine
