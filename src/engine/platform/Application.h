#pragma once

#include "engine/reactive/Subject.h"
#include "engine/scene/Runtime.h"

namespace Engine {

/// The program's life as the game sees it: focus, pause and quit. It starts as focused.
class Application final : public Module {
public:
    /// Changes only. There are no frames between false and true.
    const Stream<bool>& Focus() const { return focus; }
    /// The opposite of `Focus`: true comes after the focus is lost, false before it is regained.
    const Stream<bool>& Pause() const { return pause; }
    /// Emits once, before anything is torn down.
    const Stream<>& Quitting() const { return quitting; }

    bool IsFocused() const { return focused; }

    /// Asks the frame loop to end after this frame.
    void Quit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    /// Frames a second. The display's rate is the limit.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int rate) { targetFrameRate = rate; }

    // For whoever runs the frame loop.
    void SetFocused(bool value);
    void AnnounceQuit();

private:
    Subject<bool> focus;
    Subject<bool> pause;
    Subject<> quitting;
    bool focused = true;
    bool quitRequested = false;
    bool quitAnnounced = false;
    int targetFrameRate = 60;
};

} // namespace Engine
