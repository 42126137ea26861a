/*
 * Declares the function that registers the welcome-back screen's types.
 */
#pragma once

namespace Engine {
class Types;
}

namespace Project {

void RegisterWelcomeBack(Engine::Types& types);

} // namespace Project
