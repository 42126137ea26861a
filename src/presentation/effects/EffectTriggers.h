#pragma once

#include "core/Namespaces.h"
#include "engine/content/Asset.h"
#include "engine/tween/TweenAnimation.h"

namespace Project {

/// Plays a pooled effect at the clicks of a widget, but not too often.
class EffectClickHandler final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnClick();

    Handle<SceneObject> clickableSource;
    Handle<SceneObject> root;
    TemplateRef effect;
    float minRepeatInterval = 0.4f;
    std::optional<double> lastClick;
};

/// Restarts an animation whenever its own object is switched on.
class TweenAnimationActivator final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { animation->Restart(); }

    Handle<TweenAnimation> animation;
};

} // namespace Project
