/*
 * Registers the tutorial screen, its character panel and the message step.
 */
#include "screens/tutorial/Register.h"

#include "engine/content/Types.h"
#include "screens/tutorial/ShowMessage.h"
#include "screens/tutorial/TutorialScreen.h"

namespace Project {

void RegisterDialogue(Types& types) {
    types.Add<TutorialScreen, CharacterPanel, ShowMessage>();
}

} // namespace Project
