#include "screens/Register.h"

#include "screens/heroes/Register.h"
#include "screens/facilities/Register.h"
#include "screens/hud/Register.h"
#include "screens/mechanics/Register.h"

namespace Project {

void RegisterScreens(Engine::Types& types) {
    RegisterHud(types);
    RegisterHeroScreens(types);
    RegisterMechanicScreens(types);
    RegisterFacilityScreens(types);
}

} // namespace Project
