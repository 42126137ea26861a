#pragma once

namespace Engine {

/// Draws every canvas over what is in the bound frame buffer, which has the screen's size.
void DrawInterface();

} // namespace Engine
