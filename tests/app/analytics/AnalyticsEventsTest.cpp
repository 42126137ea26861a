/*
 * Sends analytics events and checks which reports reach each service, and under which names. Most
 * tests go through Heard, which empties both services' reports, logs one event and collects the
 * names that result. The others read the reports directly to look at their parameters. The fixture
 * launches into the game first, since many names and parameters depend on the city, the balance
 * and the purchases of the running session.
 */
#include "app/Game.h"
#include "app/analytics/AdEvents.h"
#include "app/analytics/AppEvents.h"
#include "app/analytics/AppMetricaController.h"
#include "app/analytics/GameAnalyticsController.h"
#include "app/analytics/GemEvents.h"
#include "app/analytics/HeroEvents.h"
#include "app/analytics/TutorialEvents.h"
#include "app/analytics/WorldEvents.h"
#include "app/scenarios/ScenarioComponents.h"
#include "app/session/SessionController.h"
#include "core/states/SequenceSSM.h"
#include "engine/content/Content.h"
#include "game/GameTest.h"
#include "world/money/AdsController.h"
#include "world/money/GemsController.h"

namespace {

using namespace Project;
using namespace testing;

class AnalyticsEvents : public Testing::GameTest {
protected:
    AnalyticsEvents() { LaunchIntoGame(); }

    /// The design events and item ids that GameAnalytics hears, and then the names of AppMetrica's events.
    std::vector<std::string> Heard(const AnalyticsEventHandlerBase& event) {
        // Reports left over from the launch or from an earlier event would otherwise be counted as
        // this event's.
        TakeReports("GameAnalytics");
        TakeReports("AppMetrica");
        event.AutoLog();
        std::vector<std::string> heard;
        for (const auto* service : {"GameAnalytics", "AppMetrica"}) {
            // A report without a "name" is listed by its "itemId", and one with neither as an
            // empty string, so it still counts in the comparison.
            for (const auto& report : TakeReports(service))
                heard.push_back(report.value("name", report.value("itemId", "")));
        }
        return heard;
    }
};

TEST(AnalyticsNames, EmptyLevelsDropOffTheEndAndAreNamedElsewhere) {
    // Of the five levels the two empty ones at the end are cut, while the empty one in the middle
    // gets a placeholder. If all are empty, a single placeholder is left.
    EXPECT_EQ(GameAnalyticsController::ToDesignEvent({"Screens", "", "Opened", "", ""}),
              "Screens:MissingEventName:Opened");
    EXPECT_EQ(GameAnalyticsController::ToDesignEvent({"", ""}), "MissingEventName");
    // The number comes first, padded to two digits, and a leading "Chapter_" is dropped:
    // "Chapter_Intro" with 3 gives "03_Intro".
    EXPECT_EQ(Pelk::TutorialEventId("Chapter_Intro", 3), "03_Intro");
    EXPECT_EQ(Pelk::TutorialEventId("Intro", 12), "12_Intro");
}

TEST_F(AnalyticsEvents, EventsReachTheirServicesUnderTheirNames) {
    EXPECT_THAT(Heard(RelocationEvent()), ElementsAre("City02:Relocation", "reset_upgrade"));
    // Numbers are padded with zeros, the location to two digits and the grade to four, so 3 and 25
    // become "Location03" and "Grade0025".
    EXPECT_THAT(Heard(LocationGradeCompletedEvent(3, 25, 1)),
                ElementsAre("City01:Location03:Grade0025", "equipment_upgrade"));
    EXPECT_THAT(Heard(StartMarketingCampaignEvent(CampaignType::Heralds, 60, 1)),
                ElementsAre("City01:Marketing:Campaign:02_Heralds", "marketing_campaign"));
    EXPECT_THAT(Heard(SendResearchEvent(2, 50, 1)), ElementsAre("Location02_Research01", "hard_currency"));
    EXPECT_THAT(Heard(SendTentUnlockEvent(50, 1)), ElementsAre("TentsUnlock_2", "hard_currency"));
    EXPECT_THAT(Heard(HeroSkillEvent("Ajax", SkillType::_01_Running, 15)), ElementsAre("Heroes:Ajax:Running:0015"));
    // The source decides whether "ads_popup" is sent: Patron's view reports it together with
    // "video_ads", Trainings' view only the latter.
    EXPECT_THAT(Heard(AdViewEvent(AdSource::Patron)), ElementsAre("Ads:Patron:Accepted", "ads_popup", "video_ads"));
    EXPECT_THAT(Heard(AdViewEvent(AdSource::Trainings)), ElementsAre("Ads:Trainings:Accepted", "video_ads"));
}

TEST_F(AnalyticsEvents, ATutorialStepReportsItsChapterAndTheLevelReached) {
    // The step is read from JSON and run by a sequence, so this covers its fields as well as the
    // sending. It is expected to complete within CreateAndRun, without any frames.
    Use<Content>().AddText("Step.json", R"({ "type": "SendCloseRunningTutorialEvent", "chapter": "Chapter_Track",
                                             "step": "Closed", "sendToMorvane": true, "stepNumber": 3 })");
    TakeReports("GameAnalytics");
    TakeReports("AppMetrica");
    EXPECT_TRUE(SequenceSSM::CreateAndRun({Load<ScenarioStep>("Step")->FreshCopy()})->IsCompleted());

    EXPECT_THAT(TakeDesignEvents(), ElementsAre("Tutorial:01_NewGame:Chapter_Track:Closed"));
    // The order counts here: first the running tutorial with the upgrade level, then the step,
    // whose name joins the number 3 and the chapter "Chapter_Track" into "03_Track".
    const auto reports = TakeReports("AppMetrica");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["name"], "RunningTutorial");
    EXPECT_TRUE(reports[0]["parameters"].contains("runningUpgradeLevel"));
    EXPECT_EQ(reports[1]["parameters"]["step"], "03_Track");
}

TEST_F(AnalyticsEvents, SomeAreNotWorthReporting) {
    EXPECT_THAT(Heard(DurationUpgradeEvent(LocationType::_01_Running, 7)), IsEmpty());
    // Level 15 is reported for Running in an earlier test, so here it is the skill that keeps the
    // event back.
    EXPECT_THAT(Heard(HeroSkillEvent("Ajax", SkillType::Cunning, 15)), IsEmpty());
    EXPECT_THAT(Heard(SendScenarioEvent("Intro", ScenarioStatus::Canceled)), IsEmpty());

    // With 8000 more gems in hand the income event goes unheard, and added gems yield a single
    // report.
    Game::GemsController().AddGems(8000);
    EXPECT_THAT(Heard(SendX3IncomeEvent(20)), IsEmpty());
    EXPECT_THAT(Heard(AddGemsEvent("InApp", "Pack", 20)), ElementsAre("hard_currency"));

    // Once the player has bought the removal of ads, offers of ads are no longer reported.
    Game::SessionController().AdsController().PurchaseNoAds();
    EXPECT_THAT(Heard(AdOfferEvent(AdSource::Galley)), IsEmpty());
}

TEST_F(AnalyticsEvents, PublisherEventsSayWhereThePlayerStands) {
    // The caller's two parameters travel among those that the controller adds, 12 in all, and
    // "payer" arrives with the value given here.
    AppMetricaController::PelkEvent("test", {{"own", 1}, {"payer", 5}});
    const auto parameters = TakeReports("AppMetrica").back()["parameters"];

    EXPECT_THAT(parameters, SizeIs(12));
    EXPECT_EQ(parameters["payer"], 5);
    EXPECT_EQ(parameters["location_name"], "01_City");
    EXPECT_EQ(parameters["hard_balance"], Game::GemsController().GemsLeft());
    EXPECT_EQ(parameters["ads_status"], false);
    EXPECT_THAT(parameters["client_time"].get<std::string>(), StartsWith("2030-01-01 12:00:"));
    // The number is 2030-01-01 12:00:00 UTC in Unix seconds. The tolerance of 60 allows for the
    // game time that has passed since the launch.
    EXPECT_NEAR(parameters["client_uxtimestamp"].get<double>(), 1'893'499'200, 60);
}

} // namespace
