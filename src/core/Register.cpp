#include "core/Register.h"

namespace Core {

void RegisterCore(Engine::Types&) {}

} // namespace Core
