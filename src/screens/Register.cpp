/*
 * Passes the type registry on to each group of screens, which adds its own types.
 */
#include "screens/Register.h"

#include "screens/application/Register.h"
#include "screens/facilities/Register.h"
#include "screens/heroes/Register.h"
#include "screens/hud/Register.h"
#include "screens/mechanics/Register.h"
#include "screens/promotions/Register.h"
#include "screens/relocation/Register.h"
#include "screens/stable/Register.h"
#include "screens/store/Register.h"
#include "screens/tutorial/Register.h"
#include "screens/welcome/Register.h"

namespace Project {

// RegisterRooms in Launch.cpp calls this last, after the engine, core, app, world, visitors and
// presentation have added theirs, and before any content folder is added.
void RegisterScreens(Engine::Types& types) {
    RegisterAppScreens(types);
    RegisterDialogue(types);
    RegisterHud(types);
    RegisterStore(types);
    RegisterPromotions(types);
    RegisterStableScreen(types);
    RegisterHeroScreens(types);
    RegisterMechanicScreens(types);
    RegisterFacilityScreens(types);
    RegisterRelocationScreens(types);
    RegisterWelcomeBack(types);
}

} // namespace Project
