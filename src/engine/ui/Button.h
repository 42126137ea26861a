#pragma once

#include "engine/input/PointerEvents.h"
#include "engine/reactive/Subject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

enum class ButtonState { Normal, Pressed, Disabled };

/// Something to tap. It takes pointers over its whole rectangle, unless its object's own graphic is disabled.
class Button : public UiBehaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// Interactable, enabled, and in no group that forbids it.
    bool CanBeClicked() const;
    ButtonState State() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Subject<> Clicked;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Also called whenever the button is enabled.
    virtual void OnStateChanged(ButtonState) {}

private:
    void SetPressed(bool value);

    bool interactable = true;
    bool pressed = false;
};

} // namespace Engine
