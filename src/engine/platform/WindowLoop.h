#pragma once

namespace Engine {

class Window;

/// Runs the current runtime in a window, with sound and input, until the player or the game quits.
/// As on a phone, frames and sound stop while the window is not focused.
void RunWindowLoop(Window& window);

} // namespace Engine
