#include "world/Register.h"

namespace Project {

void RegisterWorld(Engine::Types&) {}

} // namespace Project
