/*
 * Shows and hides elements through a table of templates, with instances and types kept in arrays
 * that share its row index. A show walks the matching rows and makes what is missing; a hide walks
 * `activeElements`, which `OnChildShow` and `OnChildHide` maintain. `Initialize` must come first,
 * since until then there are no rows to visit.
 */
#include "presentation/ui/UiManager.h"

#include "engine/base/Log.h"
#include "engine/content/Fields.h"

#include <ranges>

namespace Project {
namespace {

// Reads the element on the template itself, so its type and `CanShow` can be asked before an
// instance exists. The result is dereferenced unchecked: each row needs a `UIElement` on its root.
const UIElement& PatternOf(const ElementInfo& info) {
    return *info.element.Load()->Root().Get<UIElement>();
}

UiElementType TypeOf(const ElementInfo& info) {
    return PatternOf(info).ElementType();
}

// A doomed object counts as absent even while its handle is still set, so `ElementAt` makes a new
// one.
bool Exists(const Handle<UIElement>& element) {
    return element && !element->Object().IsDoomed();
}

} // namespace

void ElementInfo::Describe(Fields& fields) {
    fields("element", element);
    fields.Optional("scalerType", scalerType);
}

void UiManager::Describe(Fields& fields) {
    fields("elementInfos", elementInfos);
    fields("expandedSafe", expandedSafe);
    fields("expandedRaw", expandedRaw);
    fields("scaledRaw", scaledRaw);
}

void UiManager::Initialize() {
    elements.assign(elementInfos.size(), nullptr);
    types.clear();
    for (const ElementInfo& info : elementInfos) types.push_back(TypeOf(info));
    activeElements.clear();
}

void UiManager::ShowUiElements(UiElementType type, const Context& context, TransitionMode mode) {
    if (type == UiElementType::Unknown) return;
    // With `Store` open, an ordinary request for `Settings | UiBackground` shows neither, though
    // the background isn't a solo type. A request with another mode, such as `Next`, passes.
    const bool wantsToBeAlone = HasAny(type, UiElementType::SoloOpenScreen) && mode == TransitionMode::OpenOrClose;
    if (wantsToBeAlone && IsShowing(UiElementType::SoloOpenScreen)) return;

    for (std::size_t row = 0; row < elements.size(); ++row) {
        if (!HasAny(types[row], type)) continue;
        // One that was made only to refuse the context would stand there, with nothing to close it.
        if (Exists(elements[row]) || PatternOf(elementInfos[row]).CanShow(context)) ElementAt(row)->Show(context, mode);
    }
}

void UiManager::HideUiElements(UiElementType types, TransitionMode mode) {
    // Hiding can call back into `OnChildHide`, which erases from `activeElements`; the copy keeps
    // this loop's iterators valid.
    const auto active = activeElements;
    for (const auto& element : active | std::views::reverse) {
        if (element && HasAny(element->ElementType(), types)) element->Hide(mode);
    }
}

bool UiManager::IsShowing(UiElementType types) const {
    return static_cast<bool>(GetActiveUiElement(types));
}

UiElementType UiManager::WhatIsShowingFrom(UiElementType types) const {
    // Starts at zero, which differs from `Unknown` (1), so an empty mask means that nothing asked
    // about is showing.
    UiElementType showing{};
    for (const auto& element : activeElements) {
        if (Exists(element)) showing = showing | element->ElementType();
    }
    return showing & types;
}

Handle<UIElement> UiManager::GetActiveUiElement(UiElementType type) const {
    for (const auto& element : activeElements) {
        if (Exists(element) && HasAny(element->ElementType(), type)) return element;
    }
    return nullptr;
}

Handle<UIElement> UiManager::InstantiateElement(const ElementInfo& info) const {
    return Instantiate(info.element, RootFor(info.scalerType))->Get<UIElement>();
}

void UiManager::WhatIsNotHere() const {
    Log::Info("Отсутствуют:");
    for (const UiElementType type : EnumValues<UiElementType>()) {
        // Compares whole values, not bits: a row whose type combines two flags counts for neither
        // of them.
        if (std::ranges::find(elementInfos, type, TypeOf) == elementInfos.end()) Log::Info("{}", EnumName(type));
    }
}

void UiManager::OnChildShow(UIElement& uiElement) {
    const Handle<UIElement> shown = &uiElement;
    // An element shown again keeps its place, which the oldest-first search and newest-first
    // hiding rely on.
    if (std::ranges::count(activeElements, shown) == 0) activeElements.push_back(shown);
}

void UiManager::OnChildHide(UIElement& uiElement) {
    std::erase_if(activeElements, [&](const auto& element) { return !element || element == &uiElement; });
}

Handle<UIElement> UiManager::ElementAt(std::size_t row) {
    if (Exists(elements[row])) return elements[row];

    const auto made = elements[row] = InstantiateElement(elementInfos[row]);
    // The table's order is the order of drawing, whichever screen the player happened to open first.
    int place = 0;
    // The last earlier row under the same parent decides the place. If row 2 opens first it gets
    // 0; row 0 then takes 0 and pushes it to 1; row 1 goes in at 1, between them.
    for (const auto& earlier : elements | std::views::take(row)) {
        if (earlier && earlier->Object().Parent() == made->Object().Parent()) {
            place = earlier->Object().SiblingIndex() + 1;
        }
    }
    made->Object().SetSiblingIndex(place);
    return made;
}

Handle<SceneObject> UiManager::RootFor(ScalerType scalerType) const {
    switch (scalerType) {
        case ScalerType::ScaledByHeight: return scaledRaw;
        case ScalerType::ExpandedRaw: return expandedRaw;
        default: return expandedSafe;
    }
}

} // namespace Project
