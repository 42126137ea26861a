/*
 * Two effects that move an object about the world. One copies the position of a controller, plus
 * an offset, in late update; the other borrows an object from the asset system and tweens it round
 * its waypoints. Each marks itself as running, with a flag or with the handle of the borrowed
 * object, and its Stop clears that mark as it releases, so a repeated Stop releases nothing twice.
 */
#include "presentation/effects/MovingEffects.h"

#include "core/assets/AssetSystem.h"
#include "engine/content/Fields.h"

namespace Project {

void StickyEffect::Describe(Fields& fields) {
    fields.Optional("offset", offset);
}

StickyEffect& StickyEffect::SetOffset(Vec3 value) {
    offset = value;
    return *this;
}

void StickyEffect::PlayWith(const std::shared_ptr<MainController>& context) {
    // Drops the subscription of an earlier play, so that the former controller's end can't stop an
    // effect that now follows another.
    sub.Dispose();
    isActive = true;
    controller = context;
    Object().SetActive(true);
    sub = context->OnPreDestroy().Subscribe([this] { Stop(); }).AddTo(*this);
}

void StickyEffect::Stop() {
    if (!std::exchange(isActive, false)) return;
    sub.Dispose();
    controller.reset();
    AssetSystem::Release(Object());
}

void StickyEffect::OnLateUpdate() {
    // The weak pointer doesn't keep the controller alive; once it is gone, the effect stays where
    // it last was.
    if (const auto followed = controller.lock()) SetPosition(followed->Position() + offset);
}

void MoveByWaypointsEffect::Describe(Fields& fields) {
    fields("waypoints", waypoints);
    fields("speed", speed);
    fields("effect", effect);
}

void MoveByWaypointsEffect::Play(const Context&) {
    if (visualEffect || waypoints.size() < 2) return;
    visualEffect = AssetSystem::GetAsset(effect.id, waypoints[0]->Position(), waypoints[0]->Rotation(), &Object());
    if (!visualEffect) return;
    visualEffect->SetActive(true);
    // The speed is a divisor below, so at zero or less the object just stands at the first
    // waypoint.
    if (speed <= 0) return;

    tweener = Tweens::Sequence();
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        const Vec3 from = waypoints[i]->Position();
        // The remainder closes the path: of three waypoints, the last has i = 2, and (2 + 1) % 3 =
        // 0 leads back to the first.
        const Vec3 to = waypoints[(i + 1) % waypoints.size()]->Position();
        tweener.Append(Tweens::Move(*visualEffect, to, glm::distance(from, to) / speed).SetEase(Ease::Linear));
    }
    tweener.SetLoops(Tween::Forever).AddTo(*this);
}

void MoveByWaypointsEffect::Stop() {
    // The tween goes first, since it moves the object that is about to be released.
    tweener.Kill();
    if (const auto traveller = std::exchange(visualEffect, {})) AssetSystem::Release(*traveller);
}

} // namespace Project
