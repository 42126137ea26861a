/*
 * Opens the game's screens one after another, in English and in Russian, and checks that each one
 * reads well and leaves nothing behind when it closes. The main test fills a city with opened and
 * upgraded locations, then passes the rows of the element table that are screens to Visit, which
 * takes them through Open, ReadEveryTab and ExpectGone. All visits share one running game, so each
 * has to end on the main view before the next begins. The members shown and shots carry the
 * screen's name and the picture count to ExpectReadable.
 */
#include <cstdlib>
#include <regex>

#include "app/Game.h"
#include "app/ads/RewardedAds.h"
#include "app/cycle/TechScreenMode.h"
#include "content/ElementRows.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Inspection.h"
#include "game/GameTest.h"
#include "playtest/driver/Targets.h"
#include "presentation/ui/UiManager.h"
#include "presentation/widgets/Toggles.h"
#include "screens/tutorial/TutorialInfo.h"
#include "world/cities/City.h"
#include "world/cities/CityBehaviour.h"
#include "world/cities/LocationsController.h"
#include "world/locations/LocationInstance.h"
#include "world/money/MoneyController.h"
#include "world/promotions/GalleyWithGladiators.h"
#include "world/promotions/Patron.h"
#include "world/tents/FoodsTentBehaviour.h"

namespace {

using namespace Playtest;
using enum UiElementType;

// Stands in for whoever asked for a rewarded ad: it is available at any time and ignores both
// outcomes, so the ad screen can open and close without changing the game.
struct IdleHandler final : IRewardedAdHandler {
    Project::AdSource AdSource() const override { return {}; }
    bool IsAvailable() const override { return true; }
    void OnSuccess() override {}
    void OnFail() override {}
};

/// The game in one language, with every location opened. With LAURELS_SHOTS=FOLDER it also draws each screen and tab
/// there, at the size in LAURELS_SHOT_SIZE (540x960 unless given), to be looked at.
class EveryScreen : public Testing::GameTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // The size has to be known before the launch, which builds the driver from options. A
        // value of "800" alone would change the width and keep the default height.
        if (const char* size = std::getenv("LAURELS_SHOT_SIZE")) {
            std::sscanf(size, "%dx%d", &options.size.x, &options.size.y);
        }
        LaunchIntoGame([] { Use<Engine::Settings>().language = GetParam(); });
    }

    /// Everything that a screen is looked at with.
    static std::vector<Context> ContextsOf(UiElementType type) {
        const auto& locations = Game::City().LocationsController()->OpenedLocations;
        switch (type) {
            case Location: return std::vector<Context>(locations.begin(), locations.end());
            case Tents: return {Game::City().GameObject()->GetAllInChildren<FoodsTentBehaviour>().at(0)};
            case TechMessageScreen: return {0, 1, 2, 3};
            case UiElementType::Tutorial:
                return {
                    TutorialInfo{SpeakerMode::NewSpeaker, Character::OracleNeutral, LocalizableText("Lesson.Voyage")}};
            case HeroesAdventures: return {0, 1};
            case GalleyPopup: return {Game::FindGalleyWithGladiators()};
            case DebugAd: return {std::make_shared<IdleHandler>()};
            // Types with no case of their own get one empty context rather than an empty list,
            // because Visit takes contexts.front().
            default: return {Context()};
        }
    }

    void ExpectReadable() {
        if (const char* folder = std::getenv("LAURELS_SHOTS")) {
            // The first English picture at the default size is en-540x960-00-GameView.png. The
            // running number keeps the tabs and contexts of one screen apart, since they share its
            // name.
            game->Shot(std::filesystem::path(folder) / fmt::format("{}-{}x{}-{:02}-{}.png", GetParam(), options.size.x,
                                                                   options.size.y, shots++, shown));
        }
        // Finds text that was never filled in: a bare key such as Lesson.Voyage, a word in square
        // brackets, a leftover brace, or the start of a markup tag that takes a value.
        static const std::regex raw(R"([A-Z]\w+\.[A-Z]\w+|\[[\w']+\]|[{}]|<\w+=)");
        // Only the game's name, short names of big numbers ("q", "td") and capitals such as "VIP" are Latin in Russian.
        static const std::regex english("[a-z]{3}|[A-Z][a-z]{2}");
        const bool russian = std::string_view(GetParam()) == "ru";
        const std::string name = "Laurels";
        for (const ShownText& shown : ShownTexts(true)) {
            EXPECT_FALSE(shown.clipped) << shown.object->Path() << ": " << shown.text;
            EXPECT_FALSE(std::regex_search(shown.text, raw)) << shown.object->Path() << ": " << shown.text;
            // A word like "Buy" has only two small letters in a row, so the pattern's second half,
            // a capital and two small letters, is what catches it. The game's name is excused only
            // where it is the whole text.
            EXPECT_FALSE(russian && shown.text != name && std::regex_search(shown.text, english))
                << shown.object->Path() << ": " << shown.text;
        }
    }

    Handle<UIElement> Open(UiElementType type, const Context& context,
                           TransitionMode mode = TransitionMode::OpenOrClose) {
        if (type == PatronPopup) {
            // The popup is requested only after the patron has become Available, which in a fresh
            // game can take a while, hence the long limit.
            const auto& patron = Game::FindPatronMechanicBehaviour()->State;
            game->WaitUntil([&] { return patron.Value() == PromotionState::Available; }, 600);
        }
        UiManager::Instance()->ShowUiElements(type, context, mode);
        game->Wait(0.4);
        // The handle is null when no element of this type is active, as after a refused request,
        // so callers that go on to use the screen assert on it first.
        return UiManager::Instance()->GetActiveUiElement(type);
    }

    static std::optional<Target> CloseButtonOf(const UIElement& screen) {
        // The order is a preference: a screen with both "Close" and "Continue" is closed by
        // "Close".
        for (const auto* name : {"Close", "Decline", "Continue"}) {
            if (const auto target = FindTarget(screen.Object().Find(name))) return target;
        }
        return std::nullopt;
    }

    void ReadEveryTab(const UIElement& screen) {
        ExpectReadable();
        for (const auto& tab : screen.Object().GetAllInChildren<RadioButton>()) {
            const auto target = FindTarget(&tab->Object());
            // Selection is asked for at each turn because the taps change it. With the first of
            // three tabs selected, the second and third are tapped and read, and the first was
            // read on entry.
            if (tab->IsSelected() || !target) continue;
            game->Tap(target->name);
            game->Wait(0.4);
            ExpectReadable();
        }
    }

    // A null handle skips only the search for leftover texts; the main view must still be showing
    // and its Earnings button reachable. A failed assertion returns from this helper alone, not
    // from its caller.
    void ExpectGone(const Handle<UIElement>& screen) {
        game->Wait(0.5);
        ASSERT_EQ(EnumName(game->Showing()), EnumName(GameView));
        EXPECT_TRUE(FindTarget("GameView/Earnings")) << "something still covers the main view";
        for (const ShownText& shown : ShownTexts(true)) {
            EXPECT_FALSE(screen && shown.object->Path().starts_with(screen->Object().Path())) << shown.text;
        }
    }

    // Takes a screen through up to three rounds: once for each context with its tabs read, once
    // opened and hidden by force, and once closed by its own button. The last two use only the
    // first context.
    void Visit(UiElementType type) {
        const auto contexts = ContextsOf(type);
        for (const Context& context : contexts) {
            shown = EnumName(type);
            const auto screen = Open(type, context);
            ASSERT_TRUE(screen);
            ReadEveryTab(*screen);
            // These screens are hidden by code instead of by Back, and for the same reason they
            // leave before the round that looks for a close button.
            if (HasAny(type, ClosedByTheGame)) {
                UiManager::Instance()->HideUiElements(type);
            } else {
                game->Back();
            }
            ExpectGone(screen);
        }

        const auto forced = Open(type, contexts.front(), TransitionMode::Force);
        UiManager::Instance()->HideUiElements(type, TransitionMode::Force);
        ExpectGone(forced);
        if (HasAny(type, ClosedByTheGame)) return;

        const auto screen = Open(type, contexts.front());
        ASSERT_TRUE(screen);
        const auto close = CloseButtonOf(*screen);
        ASSERT_TRUE(close) << "it has no button that closes it";
        game->Tap(close->name);
        ExpectGone(screen);
    }

    /// What the next picture shows, and how many have been taken.
    std::string shown = "GameView";
    int shots = 0;

    static constexpr UiElementType ClosedByTheGame =
        Loading | RelocationLoading | UiElementType::Tutorial | TechMessageScreen | DebugAd;
    static constexpr UiElementType NoScreens = Unknown | GameView | UiBackground | UiBackground2 | PopupBackground;
};

TEST_P(EveryScreen, OpensReadsWellAndCloses) {
    // The longest figures and names: a city well under way, with a few things still to buy.
    Game::MoneyController().TopUpTo(8.88e29f);
    // The upgrades grow with the location's number: number 1 gets 12 levels, number 5 gets 60.
    // Opening them also gives ContextsOf its list for the Location screen.
    for (const auto& location : Game::City().LocationsController()->Locations()) {
        if (location->LocationType() == LocationType::_09_Thermae) continue;
        location->Open();
        for (int level = 0; level < 12 * location->LocationNumber(); ++level) location->UpgradeLevel();
    }
    game->Wait(0.5);
    ExpectReadable();

    for (const auto& row : Testing::ElementRows()) {
        if (HasAny(row.type, NoScreens)) continue;
        SCOPED_TRACE(row.name);
        Visit(row.type);
        // Visit may have returned early on a failed assertion with its screen still open. Hiding
        // it here, background included, keeps that failure from spreading to the next row.
        UiManager::Instance()->HideUiElements(row.type | UiBackground);
    }
    EXPECT_EQ(game->Errors() + game->Exceptions(), 0);
}

TEST_P(EveryScreen, ARefusedFirstRequestLeavesNothingStanding) {
    // A Location screen without a location must be refused, and the refusal must not leave a
    // background over the main view.
    EXPECT_FALSE(Open(Location, {}));
    ExpectGone(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen, testing::Values("en", "ru"));

} // namespace
