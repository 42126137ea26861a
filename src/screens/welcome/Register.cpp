/*
 * Registers the welcome-back screen and its panel in the given type registry.
 */
#include "screens/welcome/Register.h"

#include "engine/content/Types.h"
#include "screens/welcome/WelcomeBackScreen.h"

namespace Project {

void RegisterWelcomeBack(Types& types) {
    types.Add<WelcomeBackScreen, WelcomeBackPanel>();
}

} // namespace Project
