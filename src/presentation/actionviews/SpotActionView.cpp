/*
 * Loads a training spot, then a guest onto it, and plays both animations together. The steps are
 * chained by callbacks: StartAction loads the spot, OnSpotLoaded the guest, and OnGuestLoaded
 * equips the guest and calls StartEffects. A later StartAction finds the spot's handle valid and
 * only restarts the animations, while StopAction puts them back to idle and keeps everything
 * loaded.
 */
#include "presentation/actionviews/SpotActionView.h"

#include "app/Game.h"
#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "visitors/agents/AnimationCommandBuffer.h"
#include "visitors/equipment/EquipmentController.h"
#include "visitors/guests/GuestGenerator.h"
#include "world/spots/SimpleTrainingSpot.h"

namespace Project {

void SpotActionView::Describe(Fields& fields) {
    ActionViewBehaviour::Describe(fields);
    fields("spotAsset", spotAsset);
    fields.Optional("useGuest", useGuest);
    fields.Optional("specialGuest", specialGuest);
    fields.Optional("guestAsset", guestAsset);
}

void SpotActionView::StartAction() {
    if (spotHandle.IsValid()) return StartEffects();
    spotHandle =
        InstantiateAsync(spotAsset, &Object()).Then([this](const auto& spot) { OnSpotLoaded(spot); }).AddTo(*this);
}

void SpotActionView::StopAction() {
    AnimationCommandBuffer::PlayState(anim, AnimHashes::IdleState);
    if (trainingSpot) AnimationCommandBuffer::PlayState(trainingSpot->animator, AnimHashes::IdleState);
}

void SpotActionView::Unload() {
    // Undone in reverse: the equipment while its guest still exists, then the guest, which stands
    // under the spot's `trainingPoint`, and the spot last.
    if (equipmentController) equipmentController->DisarmAndReleaseAll();
    equipmentController = nullptr;
    anim = nullptr;
    trainingSpot = nullptr;
    guestHandle.Release();
    spotHandle.Release();
}

void SpotActionView::OnSpotLoaded(const Handle<SceneObject>& spot) {
    // With `useGuest` off `trainingSpot` stays null, so the spot is shown without a guest and
    // StartEffects does nothing.
    if (useGuest && spot) trainingSpot = spot->Get<SimpleTrainingSpot>();
    if (!trainingSpot) return;
    const TemplateRef body = specialGuest ? guestAsset : Game::GuestGenerator().RandomGuestAsset();
    guestHandle = InstantiateAsync(body, trainingSpot->trainingPoint)
                      .Then([this](const auto& guest) { OnGuestLoaded(guest); })
                      .AddTo(*this);
}

void SpotActionView::OnGuestLoaded(const Handle<SceneObject>& guest) {
    if (!guest) return;
    guest->SetActive(true);
    equipmentController = guest->Get<EquipmentController>();
    anim = guest->GetInChildren<Animator>();
    for (const auto& particles : trainingSpot->particles) particles->Play();
    for (const auto& asset : trainingSpot->assets) equipmentController->Equip(asset);
    StartEffects();
}

void SpotActionView::StartEffects() const {
    if (!trainingSpot) return;
    AnimationCommandBuffer::PlayState(anim, trainingSpot->guestAnimation);
    AnimationCommandBuffer::PlayState(trainingSpot->animator, AnimHashes::ActionState);
}

} // namespace Project
