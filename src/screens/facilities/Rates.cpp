/*
 * Draws small indicators that pair a text with a green, yellow or red look. Each indicator reads
 * its numbers from the game, turns them into a colour in its own RateFor, and passes text and
 * colour to the shared Rate widget. Some subscribe and follow changes, while the total of the
 * entrance queues and the gym capacity are read once per showing. The rules differ on which colour
 * an exact threshold gets, so they can't be swapped for one another.
 */
#include "screens/facilities/Rates.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "visitors/riders/Stable.h"
#include "world/cities/City.h"
#include "world/cities/LocationsController.h"
#include "world/entrances/Entrance.h"
#include "world/entrances/EntranceZone.h"
#include "world/lockers/LockersRoom.h"
#include "world/marketing/Marketing.h"
#include "world/money/MoneyController.h"

namespace Project {

void Rate::Describe(Fields& fields) {
    fields("text", text);
    fields("back", back);
    fields("smile", smile);
    fields("greenBack", greenBack);
    fields("yellowBack", yellowBack);
    fields("redBack", redBack);
    fields("greenSmile", greenSmile);
    fields("yellowSmile", yellowSmile);
    fields("redSmile", redSmile);
}

// Returns the widget itself so that text and colour can be set in one chain.
Rate& Rate::SetText(std::string value) {
    text->Set(std::move(value));
    return *this;
}

Rate& Rate::SetRate(RateType type) {
    switch (type) {
        case RateType::Green: return SetLook(greenBack, greenSmile);
        case RateType::Yellow: return SetLook(yellowBack, yellowSmile);
        case RateType::Red: return SetLook(redBack, redSmile);
    }
    // Reached only by a value outside the three cases, and then the present look stays.
    return *this;
}

Rate& Rate::SetLook(const std::shared_ptr<Sprite>& backSprite, const std::shared_ptr<Sprite>& smileSprite) {
    back->SetSprite(backSprite);
    smile->SetSprite(smileSprite);
    return *this;
}

void RateIndicator::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("rate", rate);
}

void EntranceQueueRate::Describe(Fields& fields) {
    RateIndicator::Describe(fields);
    fields.Optional("yellowFactor", yellowFactor);
    fields.Optional("redFactor", redFactor);
}

// A length equal to a threshold gets the worse colour. With factors 3 and 6, a queue of 2 is
// green, 3 to 5 are yellow and 6 is red.
RateType EntranceQueueRate::RateFor(int queueLength) const {
    if (queueLength < yellowFactor) return RateType::Green;
    return queueLength < redFactor ? RateType::Yellow : RateType::Red;
}

void EntranceQueueRate::OnShow(const Context& context, TransitionMode) {
    const auto entrance = context.Require<std::shared_ptr<Entrance>>();
    entrance->QueueLengthReactive().UntilPurge(*this).Subscribe(
        [this](int length) { rate->SetText(std::to_string(length)).SetRate(RateFor(length)); });
}

void EntranceQueuesRate::Describe(Fields& fields) {
    RateIndicator::Describe(fields);
    fields.Optional("yellowFactor", yellowFactor);
    fields.Optional("redFactor", redFactor);
}

// Judges the average queue, not the total: 7 guests at 2 entrances make 3.5, which the cast
// preserves. An average equal to redFactor is still yellow, unlike in EntranceQueueRate.
RateType EntranceQueuesRate::RateFor(int guests, int entrances) const {
    const float atEach = static_cast<float>(guests) / entrances;
    if (atEach < yellowFactor) return RateType::Green;
    return atEach > redFactor ? RateType::Red : RateType::Yellow;
}

void EntranceQueuesRate::OnShow(const Context&, TransitionMode) {
    // Nothing is subscribed here, so the numbers stand until the indicator is shown again.
    const EntranceZone& zone = Game::EntranceZone();
    const int guests = zone.GuestsInQueuesCount();
    rate->SetText(std::to_string(guests)).SetRate(RateFor(guests, zone.OpenedEntrancesCount.Value()));
}

void GuestsFlowRate::Describe(Fields& fields) {
    RateIndicator::Describe(fields);
    fields.Optional("yellowFactor", yellowFactor);
    fields.Optional("redFactor", redFactor);
    fields.Optional("showRiders", showRiders);
    fields.Optional("pedestriansFlow", pedestriansFlow);
    fields.Optional("ridersFlow", ridersFlow);
}

// Compares the money in hand with the price of the next prestige grade, so plenty of unspent money
// turns the rate red. With factors 0.5 and 2 and a cost of 1000, less than 500 is green, 500 to
// 2000 is yellow and more is red.
RateType GuestsFlowRate::RateFor(BigNumber money, BigNumber prestigeCost) const {
    if (money < prestigeCost * yellowFactor) return RateType::Green;
    return money > prestigeCost * redFactor ? RateType::Red : RateType::Yellow;
}

void GuestsFlowRate::OnShow(const Context&, TransitionMode) {
    // Money is read inside Refresh but not subscribed to, so the colour is worked out anew when
    // the total flow emits.
    Game::Marketing().TotalIncomeFlow.UntilPurge(*this).Subscribe([this] { Refresh(); });
}

void GuestsFlowRate::Refresh() {
    const Marketing& marketing = Game::Marketing();
    // Cuts off the fraction instead of rounding, so a flow of 7.9 reads 7.
    const auto whole = [](const Reactive<float>& flow) { return std::to_string(static_cast<int>(flow.Value())); };
    // With riders shown, each flow has a text of its own and the widget's text is left untouched.
    // The colour is set either way.
    if (showRiders) {
        pedestriansFlow->Set(whole(marketing.PedestriansFlow));
        ridersFlow->Set(whole(Game::Stable().RidersFlow));
    } else {
        rate->SetText(whole(marketing.PedestriansFlow));
    }
    // After the last grade there is no next cost to compare with, so the rate is simply green.
    rate->SetRate(marketing.IsLastPrestigeGrade()
                      ? RateType::Green
                      : RateFor(Game::MoneyController().MoneyLeft(), marketing.NextPrestigeGradeCost()));
}

void GymCapacityRate::Describe(Fields& fields) {
    RateIndicator::Describe(fields);
    fields.Optional("yellowQueueThreshold", yellowQueueThreshold);
    fields.Optional("redQueueThreshold", redQueueThreshold);
}

// The red bound is tested first because a long queue passes both. With thresholds 3 and 6, a queue
// of 3 is yellow and one of 6 is red.
RateType GymCapacityRate::RateFor(int queueLength) const {
    if (queueLength >= redQueueThreshold) return RateType::Red;
    return queueLength >= yellowQueueThreshold ? RateType::Yellow : RateType::Green;
}

void GymCapacityRate::OnShow(const Context&, TransitionMode) {
    const LocationsController& locations = *Game::City().LocationsController();
    // The text and the colour tell different things: the text counts the opened spots, while the
    // colour follows the longest queue.
    rate->SetText(std::to_string(locations.OpenedSpotsAmount())).SetRate(RateFor(locations.MaxQueueLength()));
}

void LockersRate::Describe(Fields& fields) {
    RateIndicator::Describe(fields);
    fields.Optional("yellowThreshold", yellowThreshold);
    fields.Optional("redThreshold", redThreshold);
}

// The thresholds measure the free share, so less is worse and yellowThreshold must be the higher
// one. With 0.5 and 0.25, 45 occupied of 60 leave 0.25 free, which is still yellow because both
// comparisons are strict.
RateType LockersRate::RateFor(int occupied, int lockers) const {
    const float freeShare = 1 - static_cast<float>(occupied) / lockers;
    if (freeShare > yellowThreshold) return RateType::Green;
    return freeShare < redThreshold ? RateType::Red : RateType::Yellow;
}

void LockersRate::OnShow(const Context&, TransitionMode) {
    const LockersRoom& room = Game::LockersRoom();
    // Both a locker being taken and a new grade change the result, so the two are merged. The
    // handler keeps a reference to the room, which must therefore outlive the subscription.
    room.OccupiedLockers.AsUnit().Merge(room.Grade.AsUnit()).UntilPurge(*this).Subscribe([this, &room] {
        const int occupied = room.OccupiedLockers.Value();
        const int lockers = room.LockersCount();
        // The first number is the free lockers: 45 occupied of 60 reads "15/60".
        rate->SetText(fmt::format("{}/{}", lockers - occupied, lockers)).SetRate(RateFor(occupied, lockers));
    });
}

} // namespace Project
