/*
 * Keeps interface objects over points of the world by projecting the point through the main camera
 * and setting anchors and scale to match. The layer hands an effect its camera and then plays it;
 * subclasses supply the point, the setup and the progress per frame. After that, late update
 * places the effect again and advances it, as long as it is playing and the camera is enabled.
 */
#include "presentation/effects/WorldSpaceEffect.h"

#include "app/App.h"
#include "core/assets/AssetSystem.h"
#include "engine/content/Fields.h"
#include "engine/scene/Frame.h"
#include "presentation/camera/CameraController.h"

#include <ranges>

namespace Project {

void WorldSpaceEffect::Describe(Fields& fields) {
    fields.Optional("referenceOrthographicSize", referenceOrthographicSize);
}

void WorldSpaceEffect::Play(const Context& context) {
    // Comes before Place, so that a subclass can take from the context what its SnapPosition
    // needs.
    OnPlay(context);
    isPlaying = true;
    rectTransform = Object().GetOrAdd<RectTransform>();
    // Placed before it is activated, so that it doesn't appear at an old position.
    Place();
    Object().SetActive(true);
}

void WorldSpaceEffect::Stop() {
    if (!std::exchange(isPlaying, false)) return;
    OnStop();
    AssetSystem::Release(Object());
}

void WorldSpaceEffect::OnLateUpdate() {
    if (!isPlaying || !mainCamera->IsEnabled()) return;
    Place();
    Advance(Frame::Delta());
}

void WorldSpaceEffect::Place() {
    const Vec2 point = mainCamera->WorldToViewport(SnapPosition());
    rectTransform->SetAnchors(point, point);
    rectTransform->SetAnchoredPosition(Vec2(0));
    // At the reference size of 30, a camera size of 15 gives a scale of 2.
    Object().SetLocalScale(Vec3(referenceOrthographicSize / mainCamera->OrthographicSize()));
}

void WorldSpaceEffects::Describe(Fields& fields) {
    fields("root", root);
}

void WorldSpaceEffects::Play(WorldSpaceEffect& effect, const Context& context) const {
    // Must be set before Play, which already uses the camera to place the effect.
    effect.mainCamera = App::CameraController().MainCamera();
    effect.Play(context);
}

void WorldSpaceEffects::ReleaseEffects() const {
    const auto effects = root->GetAllInChildren<WorldSpaceEffect>();
    for (const auto& effect : effects | std::views::reverse) effect->Stop();
}

} // namespace Project
