#include "app/Register.h"

namespace Project {

void RegisterApp(Engine::Types&) {}

} // namespace Project
