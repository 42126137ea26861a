#pragma once

#include <vector>

#include "core/entities/Component.h"
#include "engine/content/Asset.h"
#include "engine/tween/Tween.h"
#include "visitors/riders/BezierPathAgent.h"

namespace Engine {
class Animator;
}

namespace Project {

class MountBehaviour;

/// The horses that a rider may come on.
class HorsesComponent final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;

    std::vector<TemplateRef> assets;
};

/// A horse on spline paths: its two gaits, its animation and its rider.
class SimpleHorseController final : public Behaviour, public IPathAgent {
public:
    // The values of the animator's "State".
    static constexpr int IdleState = 0;
    static constexpr int MovingState = 1;

    void Describe(Fields& fields) override;

    void TransitionToGalloping(float delay = 0) { TransitionTo(gallopSpeed, delay); }
    void TransitionToWalking(float delay = 0) { TransitionTo(walkingSpeed, delay); }
    void SetGallopingSpeed() { SetSpeed(gallopSpeed); }
    void SetWalkingSpeed() { SetSpeed(walkingSpeed); }
    void KillTween() { tween.Kill(); }
    /// As the animator gets it.
    float Speed() const { return pathAgent->speed * animationSpeedFactor; }

    const Handle<MountBehaviour>& Rider() const { return rider; }
    void OnMounted(MountBehaviour& value);
    void OnDismounted() { rider = nullptr; }
    /// Takes the horse out of the scene.
    void Disable();

    // Unless content names them, these two are the first on or under the horse's object.
    Handle<Animator> anim;
    Handle<BezierPathAgent> pathAgent;
    Handle<SceneObject> mountPoint;

private:
    void OnCreated() override;
    void OnStart() override;
    void TransitionTo(float speed, float delay);
    void SetSpeed(float speed);

    float animationSpeedFactor = 1;
    float gallopSpeed = 20;
    float walkingSpeed = 10;
    float speedTransition = 2;
    Handle<MountBehaviour> rider;
    Subscription sub;
    Tween tween;
};

} // namespace Project
