/*
 * Turns requests for common effects into instances of the configured templates. Coins and puffs
 * are dropped when their position is out of the camera's view, and are placed under this object.
 * Fills and smiles go through the world space layer, which plays them and can release them
 * together. The manager keeps no list of what it has shown.
 */
#include "presentation/effects/EffectsManager.h"

#include "app/App.h"
#include "core/assets/AssetSystem.h"
#include "engine/content/Fields.h"
#include "engine/content/Loading.h"
#include "presentation/camera/CameraController.h"
#include "presentation/effects/AngrySmileEffect.h"
#include "presentation/effects/FillEffects.h"
#include "world/money/BigNumber.h"
#include "world/promotions/IRewardedPromotionSource.h"

namespace Project {
namespace {

bool IsVisible(Vec3 position) {
    return App::CameraController().PositionIsVisible(position);
}

} // namespace

void EffectsManager::Describe(Fields& fields) {
    fields("worldSpaceEffects", worldSpaceEffects);
    fields("trainingSpotFeeEffect", trainingSpotFeeEffect);
    fields("premiumFeeEffect", premiumFeeEffect);
    fields("tentFeeEffect", tentFeeEffect);
    fields("vzhuhAsset", vzhuhAsset);
    fields("progressEffect", progressEffect);
    fields("groupLocationProgressEffect", groupLocationProgressEffect);
    fields("angrySmileEffect", angrySmileEffect);
}

void EffectsManager::ShowFeeEffect(const BigNumber& amount, Vec3 position, bool isPremium) {
    ShowCoins(isPremium ? premiumFeeEffect : trainingSpotFeeEffect, amount, position);
}

void EffectsManager::ShowTentEffect(const BigNumber& amount, Vec3 position) {
    ShowCoins(tentFeeEffect, amount, position);
}

void EffectsManager::ShowVzhuh(Vec3 position) {
    // The puff is loaded asynchronously, and visibility is judged at the time of the request, not
    // when it appears.
    if (IsVisible(position)) InstantiateAsync(vzhuhAsset, position, Euler(Vec3(0)), &Object()).AddTo(*this);
}

Handle<VisualEffect> EffectsManager::ShowProgress(Vec3 position, float duration) {
    return ShowInLayer(progressEffect, FillContext{position, duration});
}

Handle<VisualEffect> EffectsManager::ShowGroupLocationProgress(Vec3 position, float duration) {
    return ShowInLayer(groupLocationProgressEffect, FillContext{position, duration});
}

// The target must exist unless showIfInvisible is set, because its position is read for the
// visibility check.
void EffectsManager::ShowAngrySmile(Handle<SceneObject> target, bool showIfInvisible,
                                    const IRewardedPromotionSource* source, AngrySmileMessage message) {
    if (!showIfInvisible && !IsVisible(target->Position())) return;
    // Without a source there is no promotion to wait for, and the smile is shown regardless.
    if (source && source->State.Value() != PromotionState::Available) return;
    ShowInLayer(angrySmileEffect, AngrySmileContext{std::move(target), message});
}

// Covers the world space layer alone; coins and puffs already in flight are left to finish by
// themselves.
void EffectsManager::ReleaseEffects() {
    worldSpaceEffects->ReleaseEffects();
}

void EffectsManager::ShowCoins(const TemplateRef& effect, const BigNumber& amount, Vec3 position) {
    // Checked before an instance is taken, so an unseen payment costs nothing from the asset
    // system.
    if (!IsVisible(position)) return;
    if (const auto popUp = AssetSystem::GetAsset<VisualEffect>(effect.id, &Object()))
        popUp->SetPosition(position).Play(amount);
}

// The context must be of the type that the template's effect requires: FillContext for the two
// fills, AngrySmileContext for the smile.
Handle<VisualEffect> EffectsManager::ShowInLayer(const TemplateRef& effect, const Context& context) {
    const auto instance = AssetSystem::GetAsset<WorldSpaceEffect>(effect.id, worldSpaceEffects->root);
    // The layer starts the effect rather than the effect itself being played directly. A missing
    // instance skips this and reaches the caller as null.
    if (instance) worldSpaceEffects->Play(*instance, context);
    return instance;
}

} // namespace Project
