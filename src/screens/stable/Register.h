/*
 * Declares the function that adds the stable screen's types to a registry.
 */
#pragma once

namespace Engine {
class Types;
}

namespace Project {

void RegisterStableScreen(Engine::Types& types);

} // namespace Project
