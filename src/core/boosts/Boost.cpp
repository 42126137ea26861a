/*
 * Runs a temporary effect from its activation to the end of its entity. The saved status component
 * holds where the boost stands, a logic controller on the same entity does the work, and an
 * expiration controller marks it as in force. SetEntity has to come first, because it fetches the
 * status component that reading or setting the status dereferences.
 */
#include "core/boosts/Boost.h"

#include "core/serialization/Binary.h"

namespace Core {

void BoostStatusComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(boostStatus);
}

void BoostStatusComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(boostStatus);
}

void BoostController::SetEntity(const EntityPtr& value) {
    MainController::SetEntity(value);
    boostStatusComponent = entity->GetOrAdd<BoostStatusComponent>();
}

void BoostController::PrimeInitialization() {
    boostLogicController = entity->GetExistingController<BoostLogicController>();
}

void BoostController::Initialize() {
    MainController::Initialize();
    PublishInitialized();
}

void BoostController::Activate() {
    // Checked before anything changes, so a boost without logic throws with its status untouched.
    if (!boostLogicController) throw std::logic_error("The boost " + ToString() + " has no logic controller");
    const auto expiration = entity->GetOrInitController<ExpirationController>();
    SetStatus(BoostStatus::Active);
    boostLogicController->StartApplying();
    expiration->StartExpiration(ExpirationStarts::OnApply);
}

void BoostController::SetStatus(BoostStatus status) {
    // The exchange stores the new status and yields the old one, so setting Active on an Active
    // boost publishes nothing.
    if (std::exchange(boostStatusComponent->boostStatus, status) != status)
        entity->PublishChanged(boostStatusComponent);
}

void BoostController::DisableSendMessages() {
    SetStatus(BoostStatus::Destroyed);
    MainController::DisableSendMessages();
}

void BoostController::Disable() {
    MainController::Disable();
    DestroyEntity();
}

} // namespace Core
