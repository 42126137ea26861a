#pragma once

#include "core/controllers/MainController.h"
#include "engine/content/Asset.h"
#include "engine/tween/Tween.h"
#include "presentation/effects/VisualEffect.h"

namespace Project {

/// Follows an entity until that is about to be destroyed.
class StickyEffect final : public TypedVisualEffect<std::shared_ptr<MainController>> {
public:
    void Describe(Fields& fields) override;
    StickyEffect& SetOffset(Vec3 value);
    void Stop() override;

private:
    void PlayWith(const std::shared_ptr<MainController>& context) override;
    void OnLateUpdate() override;

    Vec3 offset{0};
    std::weak_ptr<MainController> controller;
    bool isActive = false;
    Subscription sub;
};

/// Sends a pooled object round and round a closed path.
class MoveByWaypointsEffect final : public VisualEffect {
public:
    void Describe(Fields& fields) override;
    void Play(const Context& context = {}) override;
    void Stop() override;

private:
    std::vector<Handle<SceneObject>> waypoints;
    float speed = 1;
    TemplateRef effect;
    Handle<SceneObject> visualEffect;
    Tween tweener;
};

} // namespace Project
