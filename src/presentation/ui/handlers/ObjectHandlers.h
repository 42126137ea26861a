#pragma once

#include "presentation/ui/ElementHandlers.h"

namespace Project {

/// Activates the element's object.
class SimpleShowHandler final : public ElementShowHandler {
public:
    void OnShow(UIElement& element, TransitionMode) override { element.Object().SetActive(true); }
};

/// Deactivates the element's object.
class SimpleHideHandler final : public ElementHideHandler {
public:
    void OnHide(UIElement& element, TransitionMode) override { element.Object().SetActive(false); }
};

/// Switches its object off and, after a delay, on again, which restarts whatever plays on being enabled.
class SceneObjectShowHandler final : public ElementShowHandler {
public:
    void Describe(Fields& fields) override;
    void OnShow(UIElement& element, TransitionMode) override;

private:
    float delay = 0;
};

/// Switches its object off after a delay.
class SceneObjectHideHandler final : public ElementHideHandler {
public:
    void Describe(Fields& fields) override;
    void OnHide(UIElement& element, TransitionMode) override;

private:
    float delay = 0;
};

/// Keeps some objects active exactly while the element shows.
class SceneObjectsShowHideHandler final : public ElementShowHideHandler {
public:
    void Describe(Fields& fields) override;
    void OnShow(UIElement&, TransitionMode) override;
    void OnHide(UIElement&, TransitionMode) override;

private:
    std::vector<Handle<SceneObject>> sceneObjects;
};

/// Destroys its object after a delay.
class DestroyHideHandler final : public ElementHideHandler {
public:
    void Describe(Fields& fields) override;
    void OnHide(UIElement& element, TransitionMode) override;

private:
    float delay = 0;
};

/// One behaviour among those of an object.
struct BehaviourRef {
    void Describe(Fields& fields);
    void SetEnabled(bool enabled) const;

    Handle<SceneObject> object;
    std::string behaviour;
};

/// Enables behaviours.
class BehavioursEnablerShowHandler final : public ElementShowHandler {
public:
    void Describe(Fields& fields) override;
    void OnShow(UIElement&, TransitionMode) override;

private:
    std::vector<BehaviourRef> components;
};

/// Disables behaviours.
class BehavioursDisablerHideHandler final : public ElementHideHandler {
public:
    void Describe(Fields& fields) override;
    void OnHide(UIElement&, TransitionMode) override;

private:
    std::vector<BehaviourRef> components;
};

} // namespace Project
