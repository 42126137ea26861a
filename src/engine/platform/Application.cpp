/*
 * Passes changes of focus and the quit on to listeners; after the quit is announced, changes of
 * focus are dropped.
 */
#include "engine/platform/Application.h"

#include "engine/base/Log.h"

namespace Engine {

void Application::SetFocused(bool value) {
    if (focused == value || quitAnnounced) return;
    focused = value;
    if (focused) Log::Guarded("Resume", [this] { pause.Emit(false); });
    Log::Guarded("Focus", [this] { focus.Emit(focused); });
    if (!focused) Log::Guarded("Pause", [this] { pause.Emit(true); });
}

void Application::AnnounceQuit() {
    if (std::exchange(quitAnnounced, true)) return;
    // Set before the listeners run, so that they already see the quit as requested.
    quitRequested = true;
    Log::Guarded("Quit", [this] { quitting.Emit(); });
}

} // namespace Engine
