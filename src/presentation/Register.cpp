#include "presentation/Register.h"

namespace Project {

void RegisterPresentation(Engine::Types&) {}

} // namespace Project
