#pragma once

#include "core/Namespaces.h"
#include "engine/content/Node.h"
#include "engine/ui/Button.h"

namespace Project {

/// One way in which a button shows its state.
class TransitionHandler : public Behaviour {
public:
    virtual void OnNormal() = 0;
    virtual void OnPressed() = 0;
    // NOLINTNEXTLINE(bugprone-virtual-near-miss): the disabled look, not the behaviour being disabled.
    virtual void OnDisabled() = 0;
};

/// A field for all the handlers on an object, or on each of a list of objects.
struct TransitionHandlers {
    void Describe(Fields& fields);
    void Read(const Node& node);
    void Show(ButtonState state) const;

    std::vector<Handle<SceneObject>> objects;
};

/// A button whose look is made by handlers: those of its own object, unless content names others.
class TransitionButton final : public Button {
public:
    void Describe(Fields& fields) override;

private:
    void OnStateChanged(ButtonState state) override;

    TransitionHandlers transitionHandlers;
};

} // namespace Project
