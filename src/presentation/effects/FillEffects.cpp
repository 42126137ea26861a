/*
 * Shows progress as the filled part of an image, computed from elapsed time and duration. The
 * first effect keeps its own clock and projects its point into a rectangle on every late update;
 * the second is advanced from outside and supplies only its point. Neither stops when full, so the
 * caller has to end it.
 */
#include "presentation/effects/FillEffects.h"

#include "core/assets/AssetSystem.h"
#include "engine/content/Fields.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Image.h"

namespace Project {
namespace {

float ShareDone(float elapsed, float duration) {
    // A duration of zero or less counts as done, which also avoids the division. Otherwise 3 of 12
    // seconds give 0.25.
    return duration > 0 ? Clamp01(elapsed / duration) : 1;
}

} // namespace

void FillImageEffect::Describe(Fields& fields) {
    fields("fillImage", fillImage);
    fields.Optional("releaseOnStop", releaseOnStop);
}

void FillImageEffect::PlayWith(const FillContext& context) {
    fill = context;
    elapsedTime = 0;
    isPlaying = true;
    mainCamera = Camera::Main();
    Object().SetLocalScale(Vec3(1));
    // Refreshed before it is switched on, so that the last use's fill and place don't show.
    Refresh();
    Object().SetActive(true);
}

void FillImageEffect::Stop() {
    if (!std::exchange(isPlaying, false)) return;
    if (releaseOnStop) return AssetSystem::Release(Object());
    Object().SetActive(false);
}

void FillImageEffect::OnLateUpdate() {
    // While the camera is missing or disabled the clock stands still too, so the fill resumes
    // where it was.
    if (!mainCamera || !mainCamera->IsEnabled()) return;
    elapsedTime += Frame::Delta();
    Refresh();
}

void FillImageEffect::Refresh() {
    fillImage->SetFillAmount(ShareDone(elapsedTime, fill.duration));
    if (!fill.root || !mainCamera) return;
    const Vec2 point = mainCamera->WorldToViewport(fill.point);
    // Viewport coordinates run from 0 to 1, and subtracting a half measures them from the centre:
    // (0.75, 0.5) in a 400 by 200 rectangle gives (100, 0).
    Object().GetOrAdd<RectTransform>()->SetAnchoredPosition((point - 0.5f) * fill.root->Size());
}

void FillImageEffectV2::Describe(Fields& fields) {
    WorldSpaceEffect::Describe(fields);
    fields("fillImage", fillImage);
}

void FillImageEffectV2::OnPlay(const Context& context) {
    fill = context.Require<FillContext>();
    elapsedTime = 0;
    // Sets the image at once, so a reused effect doesn't start with its old fill.
    Advance(0);
}

void FillImageEffectV2::Advance(float seconds) {
    elapsedTime += seconds;
    fillImage->SetFillAmount(ShareDone(elapsedTime, fill.duration));
}

} // namespace Project
