#pragma once

#include "presentation/actionviews/SimpleActionViews.h"
#include "presentation/ui/UIElement.h"

namespace Engine {
class Animator;
}

namespace Project {

/// Has the close-up camera film a stall.
class StableActionView final : public UIElement {
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode mode) override;

    Handle<ActionViewBehaviour> actionViewBehaviour;
};

/// The stall that is filmed. Unloading takes the view itself away too.
class StableActionViewBehaviour final : public StaticActionView {
public:
    void Unload() override;
};

/// Stands the close-up's horse still, with its rider in the saddle.
class StableActionActivator final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Handle<Animator> horse;
    Handle<Animator> rider;
};

/// Marks a rider who is only there to be looked at.
class PreviewRider final : public Behaviour {};

} // namespace Project
