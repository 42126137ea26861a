#include <fstream>
#include <sstream>

#include "app/cycle/SaveGameHideHandler.h"
#include "engine/content/Content.h"
#include "game/GameTest.h"
#include "presentation/ui/UiElementsRoot.h"
#include "presentation/ui/UiManager.h"
#include "presentation/ui/handlers/ScreenHandlers.h"
#include "presentation/widgets/PaymentButtons.h"
#include "presentation/widgets/PriceButtons.h"
#include "engine/ui/Canvas.h"
#include "app/localization/TextScripts.h"

namespace {

using namespace Project;

/// The rules that the templates of the UI manager's table must keep.
class ElementTable : public testing::Test {
protected:
    struct Row {
        std::string name;
        std::string canvas;
        Handle<SceneObject> root;
        UiElementType type;
    };

    ElementTable() {
        PrepareGame({});
        const auto file = Use<Content>().MainFolder() / "app/Interface.json";
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        const Json table = Content::Parse(file, text.str())["assets"]["Interface"]["UiManager"]["elementInfos"];
        for (const Json& info : table) {
            const std::string name = info["element"];
            SceneObject& root = const_cast<SceneObject&>(Load<Template>(name)->Root());
            rows.push_back({name, info.value("scalerType", "ExpandedSafe"), &root, root.Get<UIElement>()->ElementType()});
        }
    }

    template <class T>
    static std::vector<Handle<T>> AllIn(const Row& row) {
        return row.root->GetAllInChildren<T>(Inactive::Include);
    }

    /// Higher is drawn later.
    std::pair<int, std::ptrdiff_t> Depth(UiElementType type) const {
        const auto row = std::ranges::find(rows | std::views::reverse, type, &Row::type);
        if (row == rows.rend()) throw std::runtime_error("The table has no " + EnumName(type));
        int order = row->canvas == "ExpandedRaw" ? 200 : row->canvas == "ScaledByHeight" ? 100 : 0;
        if (const auto own = row->root->Get<Canvas>(); own && own->overrideSorting) order = own->sortingOrder;
        return {order, rows.rend() - row};
    }

    VirtualClock clock;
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
        static const auto& Of(const UiElementsRoot& root) { return root.*&Children::uiElements; }
    };
    const auto isPriced = [](const Handle<UIElement>& element) { return element.As<PriceButton>() || element.As<GemsButton>(); };
    for (const Row& row : rows) {
        for (const auto& element : AllIn<UIElement>(row)) {
            if (isPriced(element)) {
                EXPECT_FALSE(element->Object().Get<IElementHideHandler>()) << element->Object().Path();
            } else if (const auto root = element.As<UiElementsRoot>()) {
                EXPECT_TRUE(std::ranges::none_of(Children::Of(*root), isPriced)) << element->Object().Path();
            }
        }
    }
}

TEST_F(ElementTable, WhatMustBeSeenFirstIsOnTop) {
    EXPECT_LT(Depth(UiElementType::GameView).second, Depth(UiElementType::WelcomeBack).second);
    EXPECT_LT(Depth(UiElementType::Loading), Depth(UiElementType::TechMessageScreen));
}

} // namespace
