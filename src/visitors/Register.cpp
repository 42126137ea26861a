#include "visitors/Register.h"

namespace Project {

void RegisterVisitors(Engine::Types&) {}

} // namespace Project
