#pragma once

#include "world/spots/TrainingSpotBehaviour.h"

namespace Project {

/// A place in a group that runs together. It takes no payment.
class GroupSpot final : public TrainingSpotBehaviour {
public:
    void Describe(Fields& fields) override;
    void StartTraining() override;

    Handle<SceneObject> approachPoint;

private:
    void PerformState() override;
    void OnForceReset() override;
    Vec3 EffectPosition() const override;

    Handle<SceneObject> trainingPoint;
    Handle<Animator> animator;
};

} // namespace Project
