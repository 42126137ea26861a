#pragma once

#include "engine/animation/AnimHash.h"
#include "engine/content/Asset.h"
#include "world/spots/TrainingSpotBehaviour.h"

namespace Engine {
class ParticleSystem;
}

namespace Project {

class VisualEffect;

/// A spot where the visitor pays, jumps into place and does one exercise.
class SimpleTrainingSpot : public TrainingSpotBehaviour {
public:
    void Describe(Fields& fields) override;
    void StartTraining() final;

    /// On the navigation mesh.
    Handle<SceneObject> approachPoint;
    Handle<SceneObject> trainingPoint;
    /// The apparatus's own, if it moves. It has the states "Idle" and "Action".
    Handle<Animator> animator;
    AnimHash guestAnimation;
    /// Props for the visitor's hands.
    std::vector<TemplateRef> assets;
    std::vector<Handle<ParticleSystem>> particles;

protected:
    // What a kind of spot adds before the exercise, and to a reset.
    virtual StatePtr TrainingStates() { return State<EmptyState>(); }
    virtual StatePtr ResetStates() { return State<EmptyState>(); }

private:
    void PerformState() final;
    void OnForceReset() final;
    Vec3 EffectPosition() const final;

    void StartEffects();
    void StopEffects();

    Handle<VisualEffect> trainingEffect;
};

/// A spot whose visitor shoots at targets.
class ArcheryTrainingSpot final : public SimpleTrainingSpot {
public:
    void Describe(Fields& fields) override;

    std::vector<Handle<SceneObject>> targets;
    TemplateRef arrowAsset;

private:
    StatePtr TrainingStates() override;
};

} // namespace Project
