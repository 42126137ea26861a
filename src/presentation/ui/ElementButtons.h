#pragma once

#include "engine/ui/Button.h"
#include "presentation/ui/UiElementType.h"

namespace Project {

/// Hides the element on its own object at a click.
class HideInvoker final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Handle<Button> hideButton;
};

/// Opens screens at a click, with a number for their context.
class ShowElementsButton final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    /// That of its own object if none is given.
    Handle<Button> button;
    UiElementType elementType = UiElementType::Unknown;
    int context = 0;
};

} // namespace Project
