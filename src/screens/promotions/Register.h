/*
 * Declares the function that adds the promotion types to a registry.
 */
#pragma once

namespace Engine {
class Types;
}

namespace Project {

void RegisterPromotions(Engine::Types& types);

} // namespace Project
