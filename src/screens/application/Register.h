/*
 * Declares the call that registers the application screens' classes.
 */
#pragma once

namespace Engine {
class Types;
}

namespace Project {

void RegisterAppScreens(Engine::Types& types);

} // namespace Project
