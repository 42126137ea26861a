/*
 * Checks rules that span the whole table of UI elements, using the templates themselves and
 * showing nothing on a screen. The fixture prepares the game and reads the rows once per test; the
 * tests then search each row's hierarchy for components or compare the drawing depth of two
 * element types. A new row in the table is covered without any change here, except by the depth
 * test, which names its types.
 */
#include "app/cycle/SaveGameHideHandler.h"
#include "app/localization/TextScripts.h"
#include "content/ElementRows.h"
#include "engine/ui/Canvas.h"
#include "game/GameTest.h"
#include "presentation/ui/UiElementsRoot.h"
#include "presentation/ui/UiManager.h"
#include "presentation/ui/handlers/ScreenHandlers.h"
#include "presentation/widgets/PaymentButtons.h"
#include "presentation/widgets/PriceButtons.h"

namespace {

using namespace Project;

/// The rules that the templates of the UI manager's table must keep.
class ElementTable : public testing::Test {
protected:
    using Row = Testing::ElementRow;

    ElementTable() {
        PrepareGame({});
        rows = Testing::ElementRows();
    }

    // Inactive objects are included, because parts of a panel may be hidden until they are needed.
    template <class T>
    static std::vector<Handle<T>> AllIn(const Row& row) {
        return row.root->GetAllInChildren<T>(Inactive::Include);
    }

    /// The sorting order and then the place in the table, of a type's last row. Higher is drawn later.
    std::pair<int, int> Depth(UiElementType type) const {
        // Searching from the end finds the last row of the type. A canvas that overrides sorting
        // gives its own order; otherwise the shared canvas decides. Row 7 on "ScaledByHeight"
        // without an override gives {100, 7}. Pairs compare by order first, and the place in the
        // table breaks a tie.
        for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i) {
            if (rows[i].type != type) continue;
            if (const auto own = rows[i].root->Get<Canvas>(); own && own->overrideSorting)
                return {own->sortingOrder, i};
            return {rows[i].canvas == "ExpandedRaw" ? 200 : rows[i].canvas == "ScaledByHeight" ? 100 : 0, i};
        }
        throw std::runtime_error("The table has no " + EnumName(type));
    }

    VirtualClock clock;
    // Built from the clock, so the clock must stay declared before it. Both exist before the
    // constructor's body prepares the game.
    Runtime runtime{clock, 1};
    std::vector<Row> rows;
};

TEST_F(ElementTable, EveryRowReportsToTheManagerAndSavesWhatIsBoughtOnIt) {
    for (const Row& row : rows) {
        EXPECT_TRUE(row.root->Get<NotifyParentsOnShowOnHide>()) << row.name;
        const bool sells = !AllIn<PriceButton>(row).empty() || !AllIn<GemsButton>(row).empty();
        // A relocation saves by itself, once the player has arrived.
        if (sells && row.type != UiElementType::Relocation) {
            EXPECT_TRUE(row.root->Get<SaveGameHideHandler>()) << row.name;
        }
    }
}

// Their panels hide them to stop them following the wallet, and show them with a price and nothing else.
TEST_F(ElementTable, PriceButtonsAreLeftToTheirPanels) {
    struct Children : UiElementsRoot {
        // Reaches a member that is not public: the pointer is named through the derived type but
        // belongs to UiElementsRoot, so it applies to any root without a cast.
        static const auto& Of(const UiElementsRoot& root) { return root.*&Children::uiElements; }
    };
    const auto isPriced = [](const Handle<UIElement>& element) {
        return element.As<PriceButton>() || element.As<GemsButton>();
    };
    for (const Row& row : rows) {
        for (const auto& element : AllIn<UIElement>(row)) {
            if (isPriced(element)) {
                // A hide handler on the button would act on it whenever its panel hides it.
                EXPECT_FALSE(element->Object().Get<IElementHideHandler>()) << element->Object().Path();
            } else if (const auto root = element.As<UiElementsRoot>()) {
                // The root must not list priced buttons among its elements, or it would handle
                // them along with the rest.
                EXPECT_TRUE(std::ranges::none_of(Children::Of(*root), isPriced)) << element->Object().Path();
            }
        }
    }
}

TEST_F(ElementTable, WhatMustBeSeenFirstIsOnTop) {
    // Compares only the places in the table, whereas the next line compares the sorting order
    // first.
    EXPECT_LT(Depth(UiElementType::GameView).second, Depth(UiElementType::WelcomeBack).second);
    EXPECT_LT(Depth(UiElementType::Loading), Depth(UiElementType::TechMessageScreen));
    const int consent = Load<Template>("ConsentDialog")->Root().Get<Canvas>()->sortingOrder;
    // Only the orders are compared here, so the dialog needs a strictly higher one; an equal order
    // would leave the matter open.
    EXPECT_GT(consent, Depth(UiElementType::TechMessageScreen).first);
}

TEST_F(ElementTable, LoadingCanBeShownBeforeThereIsALanguage) {
    for (const Row& row : rows) {
        if (row.type != UiElementType::Loading) continue;
        EXPECT_TRUE(AllIn<TextScript>(row).empty()) << row.name;
    }
}

} // namespace
