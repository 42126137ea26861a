/*
 * Declares the call that registers the dialogue types.
 */
#pragma once

namespace Engine {
class Types;
}

namespace Project {

void RegisterDialogue(Engine::Types& types);

} // namespace Project
