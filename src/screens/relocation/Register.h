/*
 * Declares the function that adds the relocation screens to a registry.
 */
#pragma once

namespace Engine {
class Types;
}

namespace Project {

void RegisterRelocationScreens(Engine::Types& types);

} // namespace Project
