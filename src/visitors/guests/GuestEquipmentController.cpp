/*
 * Binds a guest's two outfit objects and swaps them, hiding one before showing the other so that
 * they don't overlap.
 */
#include "visitors/guests/GuestEquipmentController.h"

#include "engine/content/Fields.h"

namespace Project {

void GuestEquipmentController::Describe(Fields& fields) {
    fields("dressedState", dressedState);
    fields("trainingState", trainingState);
}

void GuestEquipmentController::Wear(SceneObject& shown, SceneObject& hidden) {
    hidden.SetActive(false);
    shown.SetActive(true);
}

} // namespace Project
