/*
 * Plays through the game once, over several launches, and checks that each catalogued analytics
 * event reached the service expected to hear it. The test drives the game by the built-in player,
 * by taps and by direct calls; only at the end does Unheard compare the collected reports with the
 * catalogue. Results of many steps aren't checked where they happen, so a step that quietly did
 * nothing shows up there as the name of its missing event. The order matters: money, gems, the
 * second city and the heroes are each prepared before the steps that use them.
 */
#include <regex>

#include <fstream>

#include "app/Game.h"
#include "engine/platform/Settings.h"
#include "game/GameTest.h"
#include "playtest/player/Player.h"
#include "presentation/ui/UiManager.h"
#include "visitors/adventures/AdventuresMechanic.h"
#include "visitors/heroes/HeroesMechanic.h"
#include "visitors/heroes/TrainingsController.h"
#include "visitors/riders/Stable.h"
#include "world/cities/City.h"
#include "world/cities/LocationsController.h"
#include "world/locations/LocationInstance.h"
#include "world/money/GemsController.h"
#include "world/money/MoneyController.h"
#include "world/money/OfflineIncomeController.h"
#include "world/realm/Realm.h"
#include "world/tents/FoodsTentMechanic.h"

namespace Project {
namespace {

using nlohmann::json;

/// How one analytics event shows in what the services heard.
struct Heard {
    // Only a label: it is what Unheard returns and what HeardElsewhere is compared with, and is
    // not looked for in the reports.
    const char* event;
    // Compared exactly with the report's "service", unlike the name, which is a regular
    // expression.
    const char* service;
    /// Matched against the report's name, or its item type for a resource.
    const char* name;
    /// A parameter that tells it from others of its name, as "key=value".
    const char* parameter = "";
};

/// Each event of the catalogue that sends something, by one report that only it makes.
const Heard Catalogue[] = {
    {"AdAvailableEvent", "AppMetrica", "video_ads", "action_type=available"},
    {"AdClickedEvent", "GameAnalytics", "Ads:Clicked"},
    {"AdFailEvent", "GameAnalytics", "Ads:\\w+:Failed(:.*)?"},
    {"AdOfferEvent", "GameAnalytics", "Ads:\\w+:Offered"},
    {"AdOpenPopupEvent", "GameAnalytics", "Ads:\\w+:PopupOpened"},
    {"AdRejectEvent", "GameAnalytics", "Ads:\\w+:Rejected"},
    {"AdViewEvent", "GameAnalytics", "Ads:\\w+:Accepted"},
    {"AdRewardEvent", "Facebook", "AdsFinished"},
    {"AddGemsEvent", "AppMetrica", "hard_currency", "category=AdventureReward"},
    {"CoinsPurchaseEventHandler", "GameAnalytics", "CoinsForGems"},
    {"SendAddTrainingsEvent", "GameAnalytics", "TrainingsAdd"},
    {"SendCoachEvent", "GameAnalytics", "Coach"},
    {"SendResearchEvent", "GameAnalytics", "Research"},
    {"SendCompleteForGemsAdventureEvent", "GameAnalytics", "AdventureSpeedUp"},
    {"SendSpeedUpTrainingEvent", "GameAnalytics", "TrainingSpeedUp"},
    {"SendStableUpgradeEvent", "GameAnalytics", "StableUpgrade"},
    {"SendTentUnlockEvent", "GameAnalytics", "TentsUnlock"},
    {"SendTentIncomeEvent", "GameAnalytics", "TentsIncome"},
    {"SendTentIntervalEvent", "GameAnalytics", "TentsInterval"},
    {"SendX3IncomeEvent", "GameAnalytics", "x3_Income"},
    {"SendTentCoinsEvent", "AppMetrica", "food_station"},
    {"QuestCompletedEvent", "AppMetrica", "mission_action", "stepNumber=complete"},
    {"QuestRewardClaimedEvent", "AppMetrica", "mission_action", "stepNumber=reward_taken"},
    {"SendScenarioEvent", "AppMetrica", "dialogue"},
    {"ShowScreenEvent", "GameAnalytics", "Screens:\\w+:Opened(:.*)?"},
    {"SendTrundleButtonEvent", "GameAnalytics", "Settings:InstallTrundle"},
    {"SendErrorEventHandler", "GameAnalytics", "Error:\\w+"},
    {"RateEvent", "AppMetrica", "rate_us"},
    {"SendGenericTutorialEvent", "AppMetrica", "Tutorial", "Scenario=01_NewGame"},
    {"SendCloseLockersTutorialEvent", "AppMetrica", "LockersTutorial"},
    {"SendCloseRunningTutorialEvent", "AppMetrica", "RunningTutorial"},
    {"SendTutorialCompletedEvent", "GameAnalytics", "Tutorial:Completed"},
    {"RelocationEvent", "AppMetrica", "reset_upgrade"},
    {"StartMarketingCampaignEvent", "AppMetrica", "marketing_campaign"},
    {"UpgradeBrandPrestigeEvent", "GameAnalytics", "City\\d\\d:Marketing:BrandPrestige:Upgrade\\d\\d"},
    {"LocationGradeCompletedEvent", "AppMetrica", "equipment_upgrade", "type=level_up"},
    {"LocationPurchasedEvent", "AppMetrica", "equipment_create"},
    {"DurationUpgradeEvent", "AppMetrica", "equipment_upgrade", "type=training_time"},
    {"UpgradeTrainingSpotsEvent", "AppMetrica", "equipment_upgrade", "type=number_of_equipment"},
    {"HeroUnlockedEvent", "GameAnalytics", "Heroes:\\w+:Unlocked"},
    {"HeroSkillEvent", "GameAnalytics", "Heroes:\\w+:\\w+:\\d{4}"},
    {"AdventureStartedEvent", "GameAnalytics", "Adventures:\\w+:Started"},
    {"AdventureClaimedEvent", "GameAnalytics", "Adventures:\\w+:(?!Started)\\w+"},
    {"the rate offer", "GameAnalytics", "City\\d\\d:Rate:Offered"},
    {"the rate answer", "GameAnalytics", "City\\d\\d:Rate:Accepted"},
};

/// Asserted from their places by the tests of videos, of the promotion popups and of the rate prompt.
const std::set<std::string> HeardElsewhere{"AdClickedEvent", "AdFailEvent", "AdRejectEvent", "the rate offer"};

// Decides by name first, then by the one parameter if the entry has one. "stepNumber=complete"
// accepts a mission_action whose stepNumber is the string "complete" and turns down one with
// "reward_taken".
bool Matches(const Heard& heard, const json& report) {
    const std::string name = report.value("name", report.value("itemType", ""));
    // The whole name has to match, not a part of it: "Coach" doesn't accept "CoachHired". A
    // pattern that allows a tail says so, as "(:.*)?" does.
    if (!std::regex_match(name, std::regex(heard.name))) return false;
    const std::string parameter = heard.parameter;
    if (parameter.empty()) return true;
    const auto equals = parameter.find('=');
    // Some reports nest their parameters and others keep them at the top level, so the report
    // itself is searched when it has no "parameters".
    const json& parameters = report.contains("parameters") ? report["parameters"] : report;
    const auto value = parameters.find(parameter.substr(0, equals));
    // A number or a boolean never matches, even if it would print the same. The type is checked
    // before the comparison with what follows the "=".
    return value != parameters.end() && value->is_string() && *value == parameter.substr(equals + 1);
}

class AnalyticsPlacesTest : public Testing::GameTest {
protected:
    AnalyticsPlacesTest() { asShipped = true; }

    /// The events of the catalogue that nothing heard yet.
    std::vector<std::string> Unheard() {
        for (const char* service : {"GameAnalytics", "AppMetrica", "Facebook", "Firebase"}) {
            for (const json& report : TakeReports(service)) {
                for (const Heard& each : Catalogue) {
                    // The loop goes on after a match, so one report may count for several entries.
                    // Repeated reports change nothing, as `heard` is a set.
                    if (each.service == report["service"] && Matches(each, report)) heard.insert(each.event);
                }
            }
        }
        std::vector<std::string> unheard;
        for (const Heard& each : Catalogue) {
            // The names in both lists must be spelt alike, or an event asserted elsewhere would be
            // demanded here too.
            if (!heard.contains(each.event) && !HeardElsewhere.contains(each.event)) unheard.push_back(each.event);
        }
        return unheard;
    }

    // Kept between calls, so a later Unheard still counts what an earlier one found.
    std::set<std::string> heard;
};

TEST_F(AnalyticsPlacesTest, EveryEventIsSentFromItsPlace) {
    Launch([] {
        Use<Settings>().links.crossPromotion = "https://example.com/trundle";
        Use<Settings>().links.store = "https://example.com/laurels";
    });
    Playtest::Player(*game).Play(900);
    Playtest::Hands hands(*game);

    // What the built-in player leaves alone: spending gems on tents, the stable and coins, and the links.
    Game::GemsController().AddGems(5000);
    auto& tents = Game::FoodsTentMechanic();
    // The first locked tent is enough for the unlock, income and interval reports. It has to be
    // unlocked before its upgrades, and the gems added above come first.
    for (int index = 0; index < std::ssize(tents.Tents()); ++index) {
        if (tents.GetStatus(index).state != TentState::Locked) continue;
        tents.Unlock(index);
        tents.UpgradeIncome(index);
        tents.UpgradeInterval(index);
        break;
    }
    // GetFree signals trouble by throwing. The assertion ends the test there, since the taps that
    // follow need a free screen.
    ASSERT_NO_THROW(hands.GetFree());
    EXPECT_TRUE(hands.Tap("More games"));
    ASSERT_TRUE(hands.Open(UiElementType::Store, "Right column/Store"));
    EXPECT_TRUE(hands.Tap("Coin amphora/Buy"));
    ASSERT_NO_THROW(hands.GetFree());

    // An hour away, and the welcome back tripled for gems.
    game->Quit();
    Kill(3600);
    Launch();
    Game::OfflineIncomeController().IncreaseForGems();
    ASSERT_NO_THROW(hands.GetFree());

    // The next city.
    Game::MoneyController().AddMoney(Game::Realm().NextCity()->Settings().purchaseCost);
    // Pays exactly the price added on the line above, so the money must come first.
    Game::Realm().PurchaseAndRelocate();
    // Through the farewell, which is a lesson.
    ASSERT_NO_THROW(hands.GetFree());
    // All that follows relies on being in the second city, so going on without it would only bury
    // the cause under later failures.
    ASSERT_EQ(Game::City().CityNumber(), 2);
    Game::Stable().Upgrade();

    // The heroes, who come with a level of the running track, and their first adventure.
    auto& running = *Game::City().LocationsController()->GetLocationInstance(LocationType::_01_Running);
    Game::MoneyController().AddMoney({1, NumberGrade::Vigintillions});
    // The level is tested before the upgrade is tried, so the track stops at the level the heroes
    // need. A refused upgrade also ends the loop, which otherwise could not finish.
    while (running.Level.Value() < Game::HeroesMechanic().Settings().level && running.UpgradeLevel()) {
    }
    ASSERT_NO_THROW(hands.GetFree());
    auto& trainings = Game::TrainingsController();
    trainings.BuyForGems();
    const HeroPtr hero = Game::HeroesMechanic().Heroes[0];
    // Trains one hero until adventures open or the trainings run out. Nothing is bought within
    // this loop, so it always has an end.
    while (!Game::AdventuresMechanic().Enabled().Value() && trainings.TrainingsRemained().Value() > 0) {
        trainings.GoTraining(hero, SkillType::_01_Running);
        trainings.SpeedUpTraining(hero);
    }
    // Until a skill reaches a round number.
    const SkillType skill = hero->Primary().skillType;
    // At most twelve lessons, stopping at a multiple of 5: a skill of 13 trains on until it shows,
    // say, 15, and one that starts at 15 takes no lesson.
    for (int lesson = 0; lesson < 12 && hero->SkillValue(skill) % 5 != 0; ++lesson) {
        // The loop's condition doesn't look at the trainings left, so they are topped up here
        // before each lesson that needs one.
        if (trainings.TrainingsRemained().Value() == 0) trainings.BuyForGems();
        trainings.GoTraining(hero, skill);
        trainings.SpeedUpTraining(hero);
    }
    ASSERT_NO_THROW(hands.GetFree());
    Adventure& adventure = *Game::AdventuresMechanic().Adventures[0];
    // The steps follow an adventure's life: a hero, the start, the finish, the rewards, the claim.
    // Outcome is asserted in between because it is dereferenced right after.
    adventure.AssignHero(hero, 0);
    adventure.StartAdventure();
    adventure.CompleteForGems();
    ASSERT_TRUE(adventure.Outcome());
    adventure.Outcome()->PrepareRewards();
    adventure.Claim();

    UiManager::Instance()->ShowUiElements(UiElementType::Rate);
    game->Wait(0.5);
    EXPECT_TRUE(hands.Tap("RateScreen/Rate"));

    // Saves cut short, which the game reads as far as their heads.
    game->Quit();
    Kill(60);
    // Done between Kill and Launch, so that the next launch is the one to read the halved files.
    // The search is recursive and takes every .sav, which leaves no whole backup to fall back on.
    for (const auto& file : std::filesystem::recursive_directory_iterator(options.launch.dataFolder)) {
        if (file.path().extension() == ".sav") std::filesystem::resize_file(file, file.file_size() / 2);
    }
    Launch();
    // Unreadable saves are expected to leave messages, so the log is emptied of them.
    log.Take();

    // On failure the matcher prints the list, which names the events still missing.
    EXPECT_THAT(Unheard(), testing::IsEmpty());
}

} // namespace
} // namespace Project
