#include "screens/Register.h"

namespace Project {

void RegisterScreens(Engine::Types&) {}

} // namespace Project
