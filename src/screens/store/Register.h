/*
 * Declares the call that registers the store's types.
 */
#pragma once

namespace Engine {
class Types;
}

namespace Project {

void RegisterStore(Engine::Types& types);

} // namespace Project
