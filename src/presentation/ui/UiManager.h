#pragma once

#include "core/utilities/SingletonBehaviour.h"
#include "engine/content/Asset.h"
#include "presentation/ui/UIElement.h"

namespace Project {

/// The canvas under which an element is made.
NAMED_ENUM(ScalerType, std::int32_t, ExpandedSafe = 0, ExpandedRaw = 20, ScaledByHeight = 100);

/// A template with a `UIElement` on its root, and where its instances go.
struct ElementInfo {
    void Describe(Fields& fields);

    TemplateRef element;
    ScalerType scalerType = ScalerType::ExpandedSafe;
};

/// Hears from the elements below it that carry `NotifyParentsOnShowOnHide`.
class IChildElementStatusChangedHandler {
public:
    virtual ~IChildElementStatusChangedHandler() = default;
    virtual void OnChildShow(UIElement& uiElement) = 0;
    virtual void OnChildHide(UIElement& uiElement) = 0;
};

/// Opens and closes screens by type, making each from its template when it is first asked for.
class UiManager final : public SingletonBehaviour<UiManager>, public IChildElementStatusChangedHandler {
public:
    void Describe(Fields& fields) override;
    void Initialize();

    /// While a solo screen is open, an ordinary request that names one is dropped whole.
    void ShowUiElements(UiElementType type, const Context& context = {},
                        TransitionMode mode = TransitionMode::OpenOrClose);
    /// The newest goes first.
    void HideUiElements(UiElementType types, TransitionMode mode = TransitionMode::OpenOrClose);

    bool IsShowing(UiElementType types) const;
    UiElementType WhatIsShowingFrom(UiElementType types) const;
    /// The oldest active element of a type, or null.
    Handle<UIElement> GetActiveUiElement(UiElementType type) const;

    /// A new instance above the others of its canvas. The caller owns it.
    Handle<UIElement> InstantiateElement(const ElementInfo& info) const;
    /// Logs the types that no row of the table has.
    void WhatIsNotHere() const;

    void OnChildShow(UIElement& uiElement) override;
    void OnChildHide(UIElement& uiElement) override;

private:
    Handle<UIElement> ElementAt(std::size_t row);
    Handle<SceneObject> RootFor(ScalerType scalerType) const;

    std::vector<ElementInfo> elementInfos;
    Handle<SceneObject> expandedSafe;
    Handle<SceneObject> expandedRaw;
    Handle<SceneObject> scaledRaw;
    std::vector<Handle<UIElement>> elements;
    /// Each row's type, which every showing asks of every row.
    std::vector<UiElementType> types;
    std::vector<Handle<UIElement>> activeElements;
};

} // namespace Project
