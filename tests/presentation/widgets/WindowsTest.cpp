/*
 * Opens a full screen and a popup in the running game and checks that each covers the world,
 * closes by its button and by Back, and stays open when reopened in the middle of closing. Both go
 * through the same steps, with expectOpen comparing the manager's state, the touch target and the
 * visible text after each.
 */
#include "app/App.h"
#include "app/input/InputController.h"
#include "engine/content/Content.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Interface.h"
#include "game/GameTest.h"
#include "presentation/ui/UiManager.h"

namespace Testing {
namespace {

using namespace Project;
using WindowsTest = GameTest;

TEST_F(WindowsTest, CoverTheWorldCloseByButtonOrBackAndSurviveAQuickReopening) {
    Launch();
    // Clears what the launch opened, so that only the trial window can answer the checks.
    UiManager::Instance()->HideUiElements(UiElementType::All);
    App::InputController().SwitchToRegular();
    for (const std::string kind : {"Screen", "Popup"}) {
        SCOPED_TRACE(kind);
        Use<Content>().AddText("Trial" + kind + ".json", R"({ "use": ")" + kind + R"(", "with": { "title": "Trial" },
            "UiElementWithType": { "uiElementType": "Settings", "useElementHandlers": true } })");
        ElementInfo info;
        info.element.id = "Trial" + kind;
        const auto window = UiManager::Instance()->InstantiateElement(info);
        const auto expectOpen = [&](bool open) {
            // Lets the transition finish before looking.
            game->Wait(0.5);
            EXPECT_EQ(game->IsShowing(UiElementType::Settings), open);
            // A point near the screen's corner is hit only if the window covers everything, the
            // popup included.
            EXPECT_EQ(static_cast<bool>(Use<Interface>().ObjectAt({2, 2})), open);
            EXPECT_EQ(std::ranges::count(ShownTexts(), "Trial", &ShownText::text), open);
        };

        window->Show();
        expectOpen(true);
        game->Tap(window->Object().Find("Close")->Get<RectTransform>()->WorldRect().Centre());
        expectOpen(false);

        window->Show();
        window->Hide();
        // One step into the closing; what remains of it must not take down the reopened window.
        game->Step();
        window->Show();
        expectOpen(true);
        game->Back();
        expectOpen(false);
    }
}

} // namespace
} // namespace Testing
