#include "screens/Register.h"

#include "screens/hud/Register.h"

namespace Project {

void RegisterScreens(Engine::Types& types) {
    RegisterHud(types);
}

} // namespace Project
