/*
 * Carries out purchases and chores by tapping. Each errand first reads the game's state directly,
 * so that it opens no screen when there is nothing to do, and then works the game only through
 * `Hands`. A purchase is a chain of steps joined by `&&`: the first screen or button that isn't
 * there ends that purchase with false, and the list goes on with the next one. Screens are left
 * open at the end, and whatever needs the city clear calls `GetFree` itself.
 */
#include "playtest/player/Errands.h"

#include "app/Game.h"
#include "app/session/SessionController.h"
#include "visitors/riders/Stable.h"
#include "visitors/riders/StableBehaviour.h"
#include "world/cities/City.h"
#include "world/cities/LocationsController.h"
#include "world/entrances/EntranceZone.h"
#include "world/locations/LocationInstance.h"
#include "world/lockers/LockersRoom.h"
#include "world/marketing/Marketing.h"
#include "world/money/MoneyController.h"
#include "world/promotions/FastTrainingsPromotion.h"
#include "world/promotions/GalleyWithGladiators.h"
#include "world/promotions/Patron.h"
#include "world/quests/QuestsController.h"
#include "world/tents/FoodsTentBehaviour.h"
#include "world/tents/FoodsTentMechanic.h"
#include "world/vip/VipCampaign.h"

namespace Playtest {

namespace {

using Screen = UiElementType;

// `index` is a position in the city's `Locations()`. A location that isn't opened yet gives false
// before anything is tapped.
bool OpenLocation(Hands& hands, int index) {
    const auto& location = Game::City().LocationsController()->Locations()[index];
    if (location->Status() != LocationAvailabilityStatus::AlreadyOpened) return false;
    // Any location's screen pages to the others, which is quicker than finding them in the city.
    if (!hands.Open(Screen::Location, location->GameObject())) return false;
    // `Open` succeeds at once if the screen is already up for another location, so the title has
    // to be checked even before the first page is turned. The count of opened locations bounds the
    // paging: with three opened, three titles are compared, and a name that never shows ends in
    // false instead of going round forever.
    for (int pages = Game::City().LocationsController()->OpenedLocations.Count.Value(); pages > 0; --pages) {
        if (hands.TextOf("LocationScreen/Title") == location->Name()) return true;
        if (!hands.Tap("LocationScreen/Next")) break;
    }
    return false;
}

/// A tent's first tap may only collect its coins.
bool OpenTent(Hands& hands, int index) {
    // `at` throws if there is no tent with this index, so a bad index never reaches the taps.
    const auto& tent = Game::FoodsTentMechanic().Tents().at(index);
    // The screen shows the tent that it was opened at.
    hands.GetFree();
    // If the first tap only takes the coins, the second opens the screen. If the first opens it,
    // the loop stops, so that no tap lands on the screen itself.
    for (int tap = 0; tap < 2 && !hands.IsShowing(Screen::Tents); ++tap) hands.TapOn(&tent->Object());
    return hands.IsShowing(Screen::Tents);
}

bool OpenStable(Hands& hands) {
    return hands.Open(Screen::Stable, &Game::Stable().StableBehaviour()->Object());
}

// True means that the button was found and tapped, not that the game accepted the purchase. A
// caller that has to know what was spent must compare balances, as `Player::SpendGems` does.
bool Buy(Hands& hands, const Purchase& purchase) {
    const auto [goods, index, count] = purchase;
    const auto atLocation = [&](std::string_view button) {
        return OpenLocation(hands, purchase.index) && hands.TapOften(button, purchase.count);
    };
    // Taps once whatever the purchase's count, unlike `atLocation` and `atGate`.
    const auto forGems = [&](std::string_view button) {
        return OpenLocation(hands, purchase.index) && hands.Tap("Permanent tab") && hands.Tap(button);
    };
    // Gates are numbered from 1 on the screen and from 0 in a purchase: index 0 taps "Gate 1/Buy".
    const auto atGate = [&](std::string_view button) {
        return hands.Open(Screen::EntranceZone, Game::EntranceZone().GameObject()) &&
               hands.TapOften(fmt::format("Gate {}/{}", purchase.index + 1, button), purchase.count);
    };

    switch (goods) {
        case Goods::Location:
            return hands.Open(Screen::Earnings, "GameView/Earnings") && hands.Tap("EarningsScreen/Buy");
        case Goods::Level: return atLocation("Grade/Buy");
        case Goods::Spots: return atLocation("Spots/Buy");
        // When the first button can't be tapped, the second is tried. The location's screen is
        // then usually still open, so the second `OpenLocation` has little more to do than check
        // the title.
        case Goods::Duration: return atLocation("Duration/Buy") || atLocation("Group duration/Buy");
        case Goods::Coach: return forGems("Coach/Buy");
        case Goods::Research: return forGems("Research/Buy");
        case Goods::Gate: return atGate("Buy");
        case Goods::GateTier: return atGate("Upgrade");
        case Goods::Lockers:
            return hands.Open(Screen::Lockers, Game::LockersRoom().GameObject()) && hands.TapOften("Size/Buy", count);
        case Goods::Prestige:
            return hands.Open(Screen::Marketing, "GameView/Marketing") && hands.TapOften("For sale/Buy", count);
        case Goods::Stable: return OpenStable(hands) && hands.Tap("StableScreen/Buy");
        case Goods::TentUnlock: return OpenTent(hands, index) && hands.Tap("Tent/Locked/Unlock");
        case Goods::TentIncome: return OpenTent(hands, index) && hands.Tap("Tent/Income/Upgrade");
        case Goods::TentInterval: return OpenTent(hands, index) && hands.Tap("Tent/Interval/Upgrade");
        // Here the index picks a row of `CoinPacks`, whose name leads the button's path.
        case Goods::Coins:
            return hands.Open(Screen::Store, "GameView/Store") && hands.Tap("Coins tab") &&
                   hands.Tap(fmt::format("{}/Buy", CoinPacks[index].row));
    }
    return false;
}

void RunVipCampaign(Hands& hands) {
    const VipCampaign& vip = *Game::SessionController().VipCampaign();
    // Both conditions are lambdas so that they read the state afresh: a video watched on this
    // visit may make the gift ready, and it is then taken without opening the screen again.
    const auto wantsVideo = [&] {
        return vip.RewardState.Value() == VipRewardState::Accumulating || !vip.IsActive.Value();
    };
    const auto hasGift = [&] { return vip.RewardState.Value() == VipRewardState::ReadyForClaim; };
    if (!(wantsVideo() || hasGift()) || !hands.Open(Screen::VipCampaign, "GameView/VIP")) return;
    if (wantsVideo()) hands.WatchVideo();
    if (hasGift()) hands.Tap("Take");
}

} // namespace

// Counts purchases, not taps: one entry for five levels adds 1. A failed entry doesn't stop those
// after it.
int Buy(Hands& hands, const std::vector<Purchase>& list) {
    return static_cast<int>(std::ranges::count_if(list, [&](const Purchase& each) { return Buy(hands, each); }));
}

void ClaimQuests(Hands& hands) {
    // The loop ends when no claim button can be tapped. The pause gives the list time to change
    // before the next look.
    if (!Game::QuestsController().HasQuestsForClaim.Value() || !hands.Open(Screen::Quests, "GameView/Quests")) return;
    while (hands.Tap("QuestsScreen/Claim")) hands.Pause();
}

void CollectTents(Hands& hands) {
    for (const auto& tent : Game::FoodsTentMechanic().Tents()) {
        // Asked before `GetFree`, so a tent with nothing to collect costs no time. Freeing the
        // player for each tent matters because the tap on the last one may have opened its screen.
        if (!tent->MoneyAreReady()) continue;
        hands.GetFree();
        hands.TapOn(&tent->Object());
    }
}

void TakePromotions(Hands& hands) {
    const std::pair<const IRewardedPromotionSource*, const char*> offers[] = {
        {&Game::GalleyWithGladiators(), "GameView/Galley"},
        {&*Game::PatronMechanicController().Behavior(), "GameView/Patron"},
        {&Game::EntranceZone(), "GameView/Fast entrance"},
        {Game::City().FastTrainingsPromotion().get(), "GameView/Fast trainings"},
    };
    for (const auto& [source, button] : offers) {
        // Offers that aren't available are passed over before any tap. For the rest, the main
        // view's button has to bring up a video button for `WatchVideo` to press.
        if (source->State.Value() != PromotionState::Available) continue;
        hands.GetFree();
        if (hands.Tap(button)) hands.WatchVideo();
    }
}

void RunCampaigns(Hands& hands) {
    RunVipCampaign(hands);
    if (!Game::Stable().IsCampaignActive.Value() && OpenStable(hands)) hands.WatchVideo();

    const Marketing& marketing = Game::Marketing();
    // Posters bring more guests, which helps only when nothing further in holds them up.
    // `CurrentBottleneck` gives `Marketing` just when the spots, the lockers and the gates all
    // have room.
    if (marketing.IsAnyCampaignActive() || CurrentBottleneck() != Bottleneck::Marketing) return;
    if (Game::MoneyController().CanSpend(marketing.GetCampaignCost(CampaignType::Posters)) &&
        hands.Open(Screen::Marketing, "GameView/Marketing")) {
        hands.Tap("Choosing/Start");
    }
}

} // namespace Playtest
