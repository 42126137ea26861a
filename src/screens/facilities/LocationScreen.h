#pragma once

#include "presentation/ui/UiElementsRoot.h"
#include "screens/facilities/LocationElement.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Project {

class RadioButtonsGroup;
class SelectionIndicator;

/// Where one opened location is improved. It has two tabs, and pages through the city's other locations.
class LocationGenericUiScreen final : public GenericUIScreen {
public:
    void Describe(Fields& fields) override;
    UiElementType ElementType() const override { return UiElementType::Location; }
    bool CanShow(const Context& context) const override;
    const LocationPtr& ShownLocation() const { return locationInstance; }

private:
    void OnCreated() override;
    void ShowSelf(const Context& context, TransitionMode mode) override;
    void HideSelf(TransitionMode mode) override;
    void OnTabSelected(int index);
    void ToNextLocation();
    void ToPreviousLocation();

    Handle<RadioButtonsGroup> radioButtonsGroup;
    Handle<Text> locationName;
    Handle<Button> toNextLocation;
    Handle<Button> toPreviousLocation;
    Handle<UIElement> mainSection;
    Handle<UIElement> permanentSection;
    Handle<SelectionIndicator> selectionIndicator;
    LocationPtr locationInstance;
};

/// The main tab, which has one layout for guests who train alone and one for groups.
class LocationMainSection final : public UiElementsRoot {
public:
    void Describe(Fields& fields) override;

private:
    void ShowSelf(const Context& context, TransitionMode mode) override;
    void HideSelf(TransitionMode mode) override;
    UIElement& Layout(bool isGroup) const { return isGroup ? *groupLocation : *individualLocation; }

    Handle<UIElement> individualLocation;
    Handle<UIElement> groupLocation;
    LocationPtr locationInstance;
};

} // namespace Project
