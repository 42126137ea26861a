#pragma once

#include "core/controllers/EntityBehaviour.h"

namespace Project {

/// Switches a guest's body between its two outfits.
class GuestEquipmentController final : public EntityBehaviour {
public:
    void Describe(Fields& fields) override;

    void DressForStreet() { Wear(*dressedState, *trainingState); }
    void DressForTraining() { Wear(*trainingState, *dressedState); }

private:
    static void Wear(SceneObject& shown, SceneObject& hidden);

    Handle<SceneObject> dressedState;
    Handle<SceneObject> trainingState;
};

} // namespace Project
