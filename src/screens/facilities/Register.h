/*
 * Declares the call that adds the facility screens' types to a registry.
 */
#pragma once

namespace Engine {
class Types;
}

namespace Project {

void RegisterFacilityScreens(Engine::Types& types);

} // namespace Project
