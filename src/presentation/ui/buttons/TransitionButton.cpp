/*
 * Passes a button's state changes on to the handlers on a list of scene objects. The list comes
 * from content, or is filled with the button's own object at the first change.
 */
#include "presentation/ui/buttons/TransitionButton.h"

#include "engine/content/Fields.h"

namespace Project {

void TransitionHandlers::Describe(Fields& fields) {
    fields("objects", objects);
}

void TransitionHandlers::Read(const Node& node) {
    // Content may give a list or a single object; a single one becomes a list of one, so Show has
    // one form to deal with.
    if (node.IsArray()) return node.ReadInto(objects);
    objects = {node.As<Handle<SceneObject>>()};
}

void TransitionHandlers::Show(ButtonState state) const {
    for (const auto& object : objects) {
        for (const auto& handler : object->GetAll<TransitionHandler>()) {
            switch (state) {
                case ButtonState::Normal: handler->OnNormal(); break;
                case ButtonState::Pressed: handler->OnPressed(); break;
                case ButtonState::Disabled: handler->OnDisabled(); break;
            }
        }
    }
}

void TransitionButton::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Optional("transitionHandlers", transitionHandlers);
}

void TransitionButton::OnStateChanged(ButtonState state) {
    // The object added here stays in the list, so later changes skip this step.
    if (transitionHandlers.objects.empty()) transitionHandlers.objects.emplace_back(&Object());
    transitionHandlers.Show(state);
}

} // namespace Project
