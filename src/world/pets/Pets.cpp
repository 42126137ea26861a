/*
 * Offers a pet at its home and, once it is owned, brings its body into the scene and lets it
 * stroll. PetMechanicBehaviour listens for clicks, which open the offer, and for ownership, which
 * loads the asset. The PetBehaviour on the loaded body then runs a state machine with Brain at its
 * base. The lamb and doggo variants supply the source of ownership and the offer to show.
 */
#include "world/pets/Pets.h"

#include "app/Game.h"
#include "app/session/SessionController.h"
#include "core/input/PointerTriggers.h"
#include "core/states/SequenceSSM.h"
#include "core/states/WaitStates.h"
#include "core/utilities/Lists.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/navigation/NavMeshAgent.h"
#include "presentation/ui/UiManager.h"
#include "visitors/agents/MoveState.h"
#include "visitors/agents/MoveToTargetBehaviour.h"
#include "world/money/AdsController.h"
#include "world/money/MasterOfCoins.h"
#include "world/money/OfferContexts.h"
#include "world/spots/AgentStates.h"

namespace Project {

/// Stays under each stroll that it starts, and so is entered again after it.
class PetBehaviour::Brain final : public InstantState {
public:
    Brain(PetBehaviour& pet, PetMechanicBehaviour& home) : pet(&pet), home(&home) {}

    void Enter(IStackStateMachine& machine) override {
        // One round walks to a random target, takes up a random animation and holds it for a
        // random time. The choices are made at each Enter, so rounds differ. Brain doesn't report
        // completion, which is why it remains on the stack for the next round.
        machine.PushStates({
            State<MoveState>(RandomTypedElement(home->targets), *pet, pet->walkFade),
            State<SetAnimationsState>(pet->animator, RandomTypedElement(home->states), pet->idleFade),
            State<WaitState>(Chance().Range(home->minIdleTime, home->maxIdleTime)),
        });
    }

private:
    Handle<PetBehaviour> pet;
    Handle<PetMechanicBehaviour> home;
};

void PetBehaviour::Describe(Fields& fields) {
    fields("animator", animator);
    fields("navMeshAgent", navMeshAgent);
    fields("moveToTargetBehaviour", moveToTargetBehaviour);
}

void PetBehaviour::Enable(PetMechanicBehaviour& mechanic) {
    // The agent is switched on first, since the state machine starts running at once and begins
    // with a walk.
    navMeshAgent->SetEnabled(true);
    stateMachine = SequenceSSM::CreateAndRun({State<Brain>(*this, mechanic)});
}

void PetBehaviour::Disable() {
    // The member is emptied before the interruption, so a second Disable, or one without an
    // Enable, finds nothing to stop.
    if (const auto stroll = std::exchange(stateMachine, nullptr)) stroll->Interrupt(Interruption::Cancel);
}

void PetMechanicBehaviour::Describe(Fields& fields) {
    fields("asset", asset);
    fields("clickTrigger", clickTrigger);
    fields("targets", targets);
    fields("states", states);
    fields.Optional("minIdleTime", minIdleTime);
    fields.Optional("maxIdleTime", maxIdleTime);
}

void PetMechanicBehaviour::Enable() {
    OnClickWithinThresholdAsObservable(clickTrigger).Subscribe([this] { ShowOffer(); }).AddTo(untilOwned);
    // The identity predicate skips false values, so the pet is created at the first true one.
    IsOwned().First(std::identity()).Subscribe([this] { CreatePet(); }).AddTo(untilOwned);
}

void PetMechanicBehaviour::Disable() {
    untilOwned.Clear();
    // The pet is null until its body has loaded, and Disable may come earlier. It is stopped
    // before the handle to its body is released.
    if (pet) pet->Disable();
    handle.Release();
}

void PetMechanicBehaviour::CreatePet() {
    // Drops the click subscription too, so a click on an owned pet's home no longer opens the
    // offer.
    untilOwned.Clear();
    // The first target doubles as the starting place, so targets needs at least one entry.
    const SceneObject& start = *targets.at(0);
    handle = InstantiateAsync(asset, start.Position(), start.Rotation(), &Object()).AddTo(*this);
    handle.Then([this](const Handle<SceneObject>& body) {
        // Without a body there is nothing to enable, and pet stays unset.
        if (!body) return;
        pet = body->Get<PetBehaviour>();
        pet->Enable(*this);
    });
}

Stream<bool> LambMechanicBehaviour::IsOwned() const {
    return Game::MasterOfCoins().HasLamb;
}

void LambMechanicBehaviour::ShowOffer() const {
    UiManager::Instance()->ShowUiElements(UiElementType::InAppLamb, LambOfferContext::Tower);
}

Stream<bool> DoggoMechanicBehaviour::IsOwned() const {
    return Game::SessionController().AdsController().NoAds;
}

void DoggoMechanicBehaviour::ShowOffer() const {
    UiManager::Instance()->ShowUiElements(UiElementType::InAppNoAds, NoAdsOfferContext::Doghouse);
}

void PetMechanic::Initialize() {
    MainController::Initialize();
    PublishInitialized();
}

void PetMechanic::PrimeInitialization() {
    behaviour = entity->GetExistingController<PetMechanicBehaviour>();
}

} // namespace Project
