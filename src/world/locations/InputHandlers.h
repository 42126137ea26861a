#pragma once

#include "core/controllers/EntityBehaviour.h"
#include "presentation/ui/UiElementType.h"

namespace Project {

/// Opens the screen that fits a location's status when the location is tapped.
class LocationInputHandler final : public EntityBehaviour {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

private:
    void OnClick();

    /// What takes the taps; by default its own object.
    Handle<SceneObject> clickTrigger;
};

/// Opens a screen when its object is tapped.
class GenericInputHandler final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    /// What takes the taps; by default its own object.
    Handle<SceneObject> clickTrigger;
    UiElementType elementType = UiElementType::Unknown;
};

} // namespace Project
