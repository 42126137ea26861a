/*
 * Adds the input controller, the restricted module and the input object types to the registry it
 * is handed.
 */
#include "app/input/Register.h"

#include "app/input/InputController.h"
#include "app/input/InputObjects.h"
#include "app/input/RestrictedInputModule.h"

namespace Project {

void RegisterInput(Types& types) {
    types.Add<InputController, RestrictedInputModule, ButtonInputObject, ClickInputObject, InputObjectsTags>();
}

} // namespace Project
