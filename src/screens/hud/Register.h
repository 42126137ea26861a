#pragma once


namespace Engine {
class Types;
} // namespace Engine

namespace Project {

void RegisterHud(Engine::Types& types);

} // namespace Project
