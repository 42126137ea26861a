/*
 * Leads up to the rating offer through a chain of waits, each started by the one before: the
 * session being in game, enough time since login, enough money in the current city, and then a
 * frame with no solo screen or scenario. A change of city restarts the money wait for the new
 * city. The saved status cuts the chain short for a player who has accepted and for a city where
 * the offer was already made.
 */
#include "world/rate/RateAppController.h"

#include "app/Game.h"
#include "app/analytics/GameAnalyticsController.h"
#include "app/scenarios/Tutorial.h"
#include "app/session/SessionController.h"
#include "core/serialization/Binary.h"
#include "core/states/SequenceSSM.h"
#include "core/time/ServerTimeController.h"
#include "engine/content/Fields.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Frame.h"
#include "presentation/ui/UiManager.h"
#include "presentation/ui/UiStates.h"
#include "world/cities/City.h"
#include "world/money/MoneyController.h"
#include "world/realm/Realm.h"

namespace Project {
namespace {

bool IsCalmMoment() {
    const auto tutorial = Game::FindTutorial();
    // The tutorial may be absent, and then only the screen is checked.
    return !UiManager::Instance()->IsShowing(UiElementType::SoloOpenScreen) &&
           !(tutorial && tutorial->IsAnyScenarioActive());
}

void Report(std::string_view stage) {
    GameAnalyticsController::SendDesignEvent({GameAnalyticsController::City(), "Rate", stage});
}

} // namespace

void RateConditionsInfo::Describe(Fields& fields) {
    fields("cityType", cityType);
    fields("moneyToOfferRateApp", moneyToOfferRateApp);
}

void RateAppSettings::Describe(Fields& fields) {
    fields("timeSinceStartupTillOffering", timeSinceStartupTillOffering);
    fields("rateConditionsInfos", rateConditionsInfos);
}

void RateAppStatusComponent::SaveBinary(BinaryWriter& writer) const {
    // LoadBinary reads in this same order, so the two must change together.
    writer.Write(isPlayerRatedApp);
    writer.WriteList(citiesWhereRateWasOffered, CountWidth::Int32);
}

void RateAppStatusComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(isPlayerRatedApp);
    reader.ReadList(citiesWhereRateWasOffered, CountWidth::Int32);
}

bool RateAppStatusComponent::IfRateOfferedInCity(CityType cityType) const {
    return std::ranges::count(citiesWhereRateWasOffered, cityType) > 0;
}

void RateAppStatusComponent::AddCityToOfferedList(CityType cityType) {
    if (!IfRateOfferedInCity(cityType)) citiesWhereRateWasOffered.push_back(cityType);
}

void RateAppController::SetEntity(const EntityPtr& value) {
    EntityController::SetEntity(value);
    rateAppSettings = entity->Require<RateAppSettings>();
    rateAppStatusComponent = entity->GetOrAdd<RateAppStatusComponent>();
}

void RateAppController::Initialize() {
    // After a yes nothing is subscribed at all, so the later steps needn't check the flag.
    if (rateAppStatusComponent->isPlayerRatedApp) return;
    entity->ExistingMainController<SessionController>()
        ->OnSessionState(SessionState::InGame, /*notifyCurrent*/ true)
        .First()
        .Subscribe([this] { StartDelay(); })
        .AddTo(*this);
}

void RateAppController::StartDelay() {
    const auto hasPassed = [this](Unit) {
        return ServerTimeController::Instance()->TimeSinceLoginTimestamp() >=
               rateAppSettings->timeSinceStartupTillOffering.TimeSpan();
    };
    // The time is polled, and First ends the polling once the condition holds.
    Frame::Interval(1).First(hasPassed).Subscribe([this] { StartObservingCitiesAndMoney(); }).AddTo(*this);
}

void RateAppController::StartObservingCitiesAndMoney() {
    citiesSub = Game::Realm()
                    .GetEntity()
                    .OnChanged<CitiesStatusComponent>(/*notifyCurrent*/ true)
                    .Subscribe([this] { WatchMoneyInCurrentCity(); })
                    .AddTo(*this);
}

void RateAppController::WatchMoneyInCurrentCity() {
    // Dropped before the checks below, so that moving to a city with no conditions, or one already
    // asked in, doesn't leave the former city's watch running.
    moneyInCurrentCitySub.Dispose();
    const CityType city = Game::City().CityType();
    const auto& rows = rateAppSettings->rateConditionsInfos;
    const auto row = std::ranges::find(rows, city, &RateConditionsInfo::cityType);
    if (row == rows.end() || rateAppStatusComponent->IfRateOfferedInCity(city)) return;

    // The balance has to exceed the threshold: at 1000, a balance of 1000 isn't enough and 1001
    // is. The threshold is captured by itself, so the check doesn't refer to the settings row.
    const auto isEnough = [threshold = row->moneyToOfferRateApp](BigNumber money) { return money > threshold; };
    moneyInCurrentCitySub =
        Game::MoneyController().Money.First(isEnough).Subscribe([this] { LaunchOfferingProcess(); }).AddTo(*this);
}

void RateAppController::LaunchOfferingProcess() {
    // At most one wait for a calm moment runs, so a second trigger replaces the first and doesn't
    // add another offer.
    noScreensSub.Dispose();
    noScreensSub =
        Frame::Every().First([](Unit) { return IsCalmMoment(); }).Subscribe([this] { Offer(); }).AddTo(*this);
}

void RateAppController::Offer() {
    // With no store page there is nowhere to rate the game.
    if (Use<Settings>().links.store.empty()) return;
    // The steps run in order, so the city is recorded and the event sent only when the sequence
    // gets past the rating element. The city is read at that point, not when the sequence is
    // built. The captured status is a shared pointer and doesn't depend on this controller.
    SequenceSSM::CreateAndRun({
        State<CheckInGame>(),
        State<ShowUiElements>(UiElementType::Rate),
        State<ActionState>([status = rateAppStatusComponent] {
            status->AddCityToOfferedList(Game::City().CityType());
            Report("Offered");
        }),
    });
}

void RateAppController::OnRateOfferAccepted() {
    // Saved status, which makes Initialize stop early in later sessions.
    rateAppStatusComponent->isPlayerRatedApp = true;
    // For the rest of this session, a change of city no longer starts a new money watch.
    citiesSub.Dispose();
    Report("Accepted");
    Use<Device>().OpenUrl(Use<Settings>().links.store);
}

} // namespace Project
