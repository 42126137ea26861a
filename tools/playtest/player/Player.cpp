/*
 * Plays the game in sittings made of turns, and keeps a record of each city. A turn books the time
 * passed, claims quests, moves on if the next city can be paid for, and otherwise shops and runs
 * errands. Meanwhile a callback that the driver makes every second samples what holds the guests
 * back, even during a video. Both write into `stay`, which `Relocate` hands over in an `Arrival`
 * and empties for the new city. `Sit` must start the clock before any turn, or time away would
 * count as play.
 */
#include "playtest/player/Player.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/cycle/GameCycleController.h"
#include "app/scenarios/Tutorial.h"
#include "app/session/SessionController.h"
#include "playtest/player/Errands.h"
#include "world/cities/City.h"
#include "world/money/GemsController.h"
#include "world/money/MoneyController.h"
#include "world/quests/QuestsController.h"
#include "world/realm/Realm.h"

namespace Playtest {

namespace {

constexpr int LastDay = 30;
// Four sittings make an hour, and with the 23 hours in `HoursAway` they fill a day.
constexpr double SittingSeconds = 15 * 60;
/// After each sitting of a day, the last being the night.
constexpr double HoursAway[] = {4, 4, 4, 11};
constexpr double SecondsBetweenTurns = 3;
/// Between two looks at what changes slowly.
constexpr double SecondsBetweenRounds = 60;
/// What holds the guests back for less than this is a passing jam.
constexpr int SecondsToHoldBack = 30;
/// A queue shortens for a moment whenever a guest moves up, so a jam need not show in every one of those seconds.
constexpr double ShareToHoldBack = 0.8;

int CityNumber() {
    return Game::City().CityNumber();
}

} // namespace

Player::Player(Driver& driver) : driver(driver), hands(driver) {
    // The callback holds `this`, which is why the player can't be copied and why the destructor
    // replaces the callback with an empty one.
    driver.EverySecond([this] {
        // A session stays in game while it closes for a reload, and the city is taken down meanwhile.
        const auto& cycle = App::GameCycleController();
        const bool cityIsUp = cycle.IsSessionActive() && !cycle.IsLoading() &&
                              Game::SessionController().GetSessionState() == SessionState::InGame;
        // Clearing the samples keeps the seconds before a reload from being joined to those after
        // it.
        cityIsUp ? WatchGuests() : lastSeconds.clear();
    });
}

Player::~Player() {
    driver.EverySecond({});
}

void Player::Play(double seconds) {
    // No city has so high a number, so only the time ends this sitting.
    Sit(seconds, INT32_MAX);
}

void Player::PlayUntil(int city, std::function<void(const Arrival&)> onArrival) {
    report = std::move(onArrival);
    hands.GetFree();
    // Comes after `GetFree`, so that the game is up before its list of cities is read.
    if (city < 1 || city > std::ssize(Game::Realm().Cities())) throw Failure(fmt::format("there is no city {}", city));
    for (day = 1; day <= LastDay; ++day) {
        for (const double hours : HoursAway) {
            Sit(SittingSeconds, city);
            // Checked before leaving, so that no hours away follow the arrival.
            if (CityNumber() >= city) return;
            driver.Away(hours * 3600);
            driver.Step();
        }
    }
    throw Failure(fmt::format("city {} was not reached in {} days", city, LastDay));
}

void Player::Sit(double seconds, int lastCity) {
    const double end = (observedAt = Now()) + seconds;
    lastSeconds.clear();
    // `GetFree` runs before the first check and after each turn. The time is looked at only
    // between turns, so a turn begun just before the end runs over it.
    for (hands.GetFree(); Now() < end && CityNumber() < lastCity; hands.GetFree()) TakeTurn();
    Observe();
}

void Player::TakeTurn() {
    // Books the last turn's time to this city before `Relocate` can close its record.
    Observe();
    const auto next = Game::Realm().NextCity();
    ClaimQuests(hands);
    // The move goes before shopping, which would spend the coins saved for it. In the last city
    // `next` is empty.
    if (next && Game::MoneyController().CanSpend(next->Settings().purchaseCost)) return Relocate();

    if (!letGoAt && !Game::Tutorial().IsAnyScenarioActive()) letGoAt = Now();
    // `Buy` stands first in the condition so that shopping happens on every turn, also during the
    // opening lesson; only the record of the first purchase waits for the lesson to end.
    if (Buy(hands, ShoppingList()) > 0 && letGoAt && !firstPurchaseSeen) {
        firstPurchaseSeen = true;
        stay.firstPurchase = Now() - *letGoAt;
    }
    CollectTents(hands);
    TakePromotions(hands);
    if (Now() >= nextRounds) {
        // Set before the errands, so the time they take counts towards the 60 seconds. As
        // `nextRounds` starts at 0, the first turn to get here makes a round.
        nextRounds = Now() + SecondsBetweenRounds;
        SpendGems();
        RunCampaigns(hands);
        SeeToHeroes(hands);
    }
    hands.GetFree();
    driver.Wait(SecondsBetweenTurns);
}

void Player::SpendGems() {
    const auto purchase = BestForGems();
    if (!purchase) return;
    const int before = Game::GemsController().GemsLeft();
    Buy(hands, {*purchase});
    const int spent = before - Game::GemsController().GemsLeft();
    // A tap doesn't prove a purchase, so the balance decides: 120 gems before and 70 after count
    // as 50 spent, and an unchanged or higher balance counts as nothing.
    if (spent <= 0) return;
    ++stay.forGems[purchase->goods];
    stay.gemsSpent += spent;
}

void Player::Relocate() {
    const int left = CityNumber();
    const auto& quests = Game::City().GetEntity().Require<QuestsComponent>()->quests;
    const auto& claimed = Game::QuestsController().GetEntity().Require<QuestsStatusComponent>()->claimedIndexes;
    // Noted before the move, while the quests are still those of the city being left. The list is
    // cleared first because an earlier attempt that came to nothing may have filled it.
    stay.quests = static_cast<int>(quests.size());
    stay.questsClaimed = static_cast<int>(claimed.size());
    stay.unclaimed.clear();
    for (int i = 0; i < std::ssize(quests); ++i) {
        if (!std::ranges::count(claimed, i)) stay.unclaimed.push_back(quests[i]->Id());
    }
    if (!hands.Open(UiElementType::Relocation, "GameView/Cities") || !hands.Tap("RelocationScreen/Next")) return;
    hands.Pause();
    hands.Tap("RelocationScreen/Buy");
    hands.GetFree();
    // The move didn't happen. `stay` is kept, and a later turn tries again.
    if (CityNumber() == left) return;

    // The seconds that the move itself took are not booked yet; the next `Observe` gives them to
    // the new city.
    const Arrival arrival{CityNumber(), day, activeSeconds, std::exchange(stay, {})};
    lastSeconds.clear();
    waited = 0;
    if (report) report(arrival);
}

void Player::Observe() {
    const double passed = Now() - std::exchange(observedAt, Now());
    activeSeconds += passed;
    stay.activeSeconds += passed;
    // The whole time since the last look counts as waiting if nothing can be afforded now, and one
    // affordable offer starts the count again from 0.
    waited = CanAffordAnything() ? 0 : waited + passed;
    stay.longestWait = std::max(stay.longestWait, waited);
}

void Player::WatchGuests() {
    // The first seconds in a new city come before the move is counted.
    if (const int city = CityNumber(); city != watchedCity) {
        watchedCity = city;
        lastSeconds.clear();
    }
    lastSeconds.push_back(CurrentBottleneck());
    if (std::ssize(lastSeconds) > SecondsToHoldBack) lastSeconds.pop_front();
    // No verdict until 30 samples are in, one for each second. A bottleneck then needs 0.8 * 30 =
    // 24 of them, so at most one can qualify at a time, though `stay` may gather several over the
    // visit.
    if (std::ssize(lastSeconds) < SecondsToHoldBack) return;
    for (const Bottleneck each : EnumValues<Bottleneck>()) {
        if (std::ranges::count(lastSeconds, each) >= ShareToHoldBack * SecondsToHoldBack) stay.bottlenecks.insert(each);
    }
}

double Player::Now() const {
    return static_cast<double>(driver.Clock().UtcTicks()) / Clock::TicksPerSecond;
}

} // namespace Playtest
