/*
 * Both layouts of the store open and close through `StoreWindow`, which holds the `UiCommand` that
 * leads back, puts it on the back button and then calls `OnOpened` or `OnClosed`. The long page
 * keeps its tabs and scroll offset in step both ways: scrolling selects a tab, and a tab click
 * scrolls by tween with the scroll subscription cut meanwhile. The two-page layout swaps its gems
 * and coins panels when a radio button is selected.
 */
#include "screens/store/StoreScreens.h"

#include <algorithm>
#include <stdexcept>

#include "app/App.h"
#include "app/input/InputController.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "presentation/audio/Audio.h"
#include "presentation/widgets/Toggles.h"

namespace Project {

void StoreWindow::Describe(Fields& fields) {
    UiElementsRoot::Describe(fields);
    fields("closeButton", closeButton);
}

void StoreWindow::OnCreated() {
    // The close button does the same as the back button while a command is held, and simply hides
    // the window otherwise.
    closeButton->Clicked.Subscribe([this] { uiCommand ? uiCommand->OnBackButton() : Hide(); }).AddTo(*this);
}

// Showing an open store again changes nothing, so the first command stays. A context that isn't
// empty must hold a `UiCommand`.
void StoreWindow::ShowSelf(const Context& context, TransitionMode mode) {
    if (IsShowing()) return;
    uiCommand = context.IsEmpty() ? UiCommand() : context.Require<UiCommand>();
    // The handler is the object inside `uiCommand`, so the command has to be stored first and must
    // stay in place until the store is hidden.
    App::InputController().AddBackButtonHandler(*uiCommand);
    OnOpened(mode);
}

void StoreWindow::HideSelf(TransitionMode) {
    // This takes it off the back button too.
    uiCommand.reset();
    OnClosed();
}

void StoreLongread::Describe(Fields& fields) {
    StoreWindow::Describe(fields);
    fields("scrollRect", scrollRect);
    fields("longread", longread);
    fields.Optional("titleThreshold", titleThreshold);
    fields("combos", combos);
    fields("permanent", permanent);
    fields("gems", gems);
    fields("coins", coins);
    fields.Optional("scrollFocusSpeed", scrollFocusSpeed);
    fields("tabs", tabs);
}

// The position in `tabs` is the tab: the third button has index 2, which is `Gems`. The clicked
// button must be one of `tabs`, since an index past the end has no marker and `Marker` throws.
void StoreLongread::OnChildClick(RadioButton& child) {
    const auto index = std::ranges::find(tabs, Handle<RadioButton>(&child)) - tabs.begin();
    SelectTab(static_cast<StoreTab>(index));
    FocusOn(static_cast<StoreTab>(index));
    Audio::PlaySound(SoundType::ButtonClick);
}

/// The first tab goes away with the last bundle on sale, and may be selected at the time.
void StoreLongread::OnUpdate() {
    if (tabs.front()->IsSelected() && !tabs.front()->Object().IsActiveSelf()) SelectTab(StoreTab::Permanent);
}

void StoreLongread::OnOpened(TransitionMode) {
    scrollRect->ScrollTo(0);
    SelectTab(StoreTab::Combos);
    EnableScrolling();
}

// Requests for the bundles tab turn into `Permanent` while that tab is off, so callers needn't
// check.
void StoreLongread::SelectTab(StoreTab tab) {
    if (tab == StoreTab::Combos && !tabs.front()->Object().IsActiveSelf()) tab = StoreTab::Permanent;
    for (std::size_t i = 0; i < tabs.size(); ++i) tabs[i]->SetSelected(static_cast<StoreTab>(i) == tab);
}

// Say the sections start at 0, 600, 1400 and 2000, with a threshold of 20. Offset 10 gives
// `Combos`, 100 gives `Permanent`, 620 gives `Gems`, and 1420 or more gives `Coins`, which needs
// no test as the last one left.
StoreTab StoreLongread::TabAt(float offset) const {
    for (const StoreTab tab : {StoreTab::Combos, StoreTab::Permanent, StoreTab::Gems}) {
        if (offset < OffsetOf(tab) + titleThreshold) return tab;
    }
    return StoreTab::Coins;
}

void StoreLongread::EnableScrolling() {
    scrollRect->SetEnabled(true);
    scrollSub = scrollRect->Scrolled.UntilPurge(*this).Subscribe([this](float offset) { SelectTab(TabAt(offset)); });
}

// The subscription goes first, or the moving page would select the tabs it passes. Scrolling by
// hand is off until the tween completes; if closing the store kills the tween, `OnOpened` turns it
// on again.
void StoreLongread::FocusOn(StoreTab tab) {
    scrollSub.Dispose();
    scrollRect->SetEnabled(false);

    const float section = OffsetOf(tab);
    // The last sections may start further down than the page can scroll, so the target stops at
    // the end.
    const float target = std::clamp(section, 0.f, scrollRect->MaxOffset());
    // At the default speed of 2000, going from offset 500 to a section at 2500 takes one second.
    const float duration = std::abs(section - scrollRect->Offset()) / scrollFocusSpeed;
    const auto getOffset = [this] { return scrollRect->Offset(); };
    const auto setOffset = [this](float offset) { scrollRect->ScrollTo(offset); };
    // A click during an earlier tween would otherwise leave two of them moving the same page.
    tween.Kill();
    tween = Tweens::To(*this, getOffset, setOffset, target, duration).SetEase(Ease::OutBack);
    tween.OnComplete([this] { EnableScrolling(); });
}

RectTransform& StoreLongread::Marker(StoreTab storeTab) const {
    switch (storeTab) {
        case StoreTab::Combos: return *combos;
        case StoreTab::Permanent: return *permanent;
        case StoreTab::Gems: return *gems;
        case StoreTab::Coins: return *coins;
    }
    throw std::out_of_range("storeTab");
}

// Both tops are measured in the page's own space, so the result doesn't depend on the current
// scroll. A page top at 0 and a marker at -600 give 600. A section that is switched off counts as
// 0.
float StoreLongread::OffsetOf(StoreTab tab) const {
    const auto top = [this](RectTransform& rect) { return longread->Object().ToLocal(rect.WorldCorners()[1]).y; };
    RectTransform& marker = Marker(tab);
    return marker.Object().IsActiveSelf() ? top(*longread) - top(marker) : 0;
}

void StoreScreen::Describe(Fields& fields) {
    StoreWindow::Describe(fields);
    fields("radioButtonsGroup", radioButtonsGroup);
    fields("gemsPanel", gemsPanel);
    fields("coinsPanel", coinsPanel);
}

void StoreScreen::OnOpened(TransitionMode mode) {
    radioButtonsGroup->SetActiveButton(0);
    coinsPanel->Hide(TransitionMode::Force);
    gemsPanel->Show({}, mode);
    radioButtonsGroup->OnRadioButtonSelected().UntilPurge(*this).Subscribe([this](int index) {
        // Index 0 hides coins and shows gems; any other index does the reverse.
        Panel(index != 0).Hide(TransitionMode::Inner3);
        Panel(index == 0).Show({}, TransitionMode::Inner3);
    });
}

void StoreScreen::OnClosed() {
    // Only the selected page needs hiding, as the other was hidden on opening or on the last
    // switch.
    Panel(radioButtonsGroup->CurrentSelected() == 0).Hide();
}

} // namespace Project
