/*
 * Adds the relocation screen, its city panel and the voyage's loading screen to a type registry.
 */
#include "screens/relocation/Register.h"

#include "engine/content/Types.h"
#include "screens/relocation/RelocationLoadingScreen.h"
#include "screens/relocation/RelocationScreen.h"

namespace Project {

void RegisterRelocationScreens(Types& types) {
    types.Add<RelocationScreen, CityPanel, RelocationLoadingScreen>();
}

} // namespace Project
