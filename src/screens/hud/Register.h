/*
 * Declares the call that registers the display's types with the engine.
 */
#pragma once

namespace Engine {
class Types;
}

namespace Project {

void RegisterHud(Engine::Types& types);

} // namespace Project
