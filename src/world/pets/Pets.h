#pragma once

#include "core/controllers/EntityBehaviour.h"
#include "core/controllers/MainController.h"
#include "engine/animation/AnimHash.h"
#include "engine/content/Loading.h"
#include "visitors/agents/IAgent.h"
#include "world/cities/Facility.h"

namespace Core {
class SequenceSSM;
}

// The lamb comes with its product and the dog with a game without ads. Both only stroll about.
namespace Project {

class PetMechanicBehaviour;

/// A pet's body, which walks from spot to spot for ever and idles at each.
class PetBehaviour : public Behaviour, public IAgent {
public:
    void Describe(Fields& fields) override;

    void Enable(PetMechanicBehaviour& mechanic);
    void Disable();

    Handle<Project::MoveToTargetBehaviour> MoveToTargetBehaviour() const override { return moveToTargetBehaviour; }
    Handle<Project::EquipmentController> EquipmentController() const override { return nullptr; }
    Handle<Engine::Animator> Animator() const override { return animator; }
    Handle<SceneObject> Transform() const override { return &Object(); }
    Handle<Project::MountBehaviour> MountBehaviour() const override { return nullptr; }
    bool IsPremium() const override { return false; }
    float PriceFactor() const override { return 0; }

protected:
    /// Seconds; a negative fade switches at once.
    PetBehaviour(float walkFade, float idleFade) : walkFade(walkFade), idleFade(idleFade) {}

private:
    class Brain;

    Handle<Engine::Animator> animator;
    Handle<Engine::NavMeshAgent> navMeshAgent;
    Handle<Project::MoveToTargetBehaviour> moveToTargetBehaviour;
    float walkFade;
    float idleFade;
    std::shared_ptr<SequenceSSM> stateMachine;
};

class LambBehaviour final : public PetBehaviour {
public:
    LambBehaviour() : PetBehaviour(-1, -1) {}
};

class DoggoBehaviour final : public PetBehaviour {
public:
    DoggoBehaviour() : PetBehaviour(0.4f, 0.8f) {}
};

/// A pet's home. A tap on it opens the pet's offer until the pet is owned and moves in.
class PetMechanicBehaviour : public EntityBehaviour, public IMechanic {
public:
    void Describe(Fields& fields) override;

    void Enable();
    void Disable() override;

    /// The pet appears at the first.
    std::vector<Handle<SceneObject>> targets;
    std::vector<AnimHash> states;
    float minIdleTime = 4;
    float maxIdleTime = 10;

protected:
    virtual Stream<bool> IsOwned() const = 0;
    virtual void ShowOffer() const = 0;

private:
    void CreatePet();

    TemplateRef asset;
    Handle<SceneObject> clickTrigger;
    Handle<PetBehaviour> pet;
    InstanceLoading handle;
    Lifetime untilOwned;
};

/// The lamb's tower.
class LambMechanicBehaviour final : public PetMechanicBehaviour {
    Stream<bool> IsOwned() const override;
    void ShowOffer() const override;
};

/// The dog's house.
class DoggoMechanicBehaviour final : public PetMechanicBehaviour {
    Stream<bool> IsOwned() const override;
    void ShowOffer() const override;
};

/// Stands for a pet among the session's controllers.
class PetMechanic : public MainController, public IMechanic {
public:
    void Initialize() override;
    void Enable() { behaviour->Enable(); }

private:
    void PrimeInitialization() override;

    Handle<PetMechanicBehaviour> behaviour;
};

class LambMechanic final : public PetMechanic {};
class DoggoMechanic final : public PetMechanic {};

} // namespace Project
