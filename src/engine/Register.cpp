#include "engine/Register.h"

namespace Engine {

void RegisterEngine(Types&) {}

} // namespace Engine
