#include "playtest/player/Shopping.h"

#include <cmath>

#include "app/Game.h"
#include "visitors/riders/Stable.h"
#include "world/cities/City.h"
#include "world/cities/IncomeController.h"
#include "world/cities/LocationsController.h"
#include "world/entrances/Entrance.h"
#include "world/entrances/EntranceZone.h"
#include "world/locations/LocationArchetype.h"
#include "world/locations/LocationInstance.h"
#include "world/lockers/LockersRoom.h"
#include "world/marketing/Marketing.h"
#include "world/money/GemsController.h"
#include "world/money/MoneyController.h"
#include "world/quests/QuestKinds.h"
#include "world/quests/QuestsController.h"
#include "world/realm/Realm.h"
#include "world/tents/FoodsTentMechanic.h"

namespace Playtest {

namespace {

/// Nobody weighs up what costs less than this many minutes of income.
constexpr double PocketChangeMinutes = 0.02;
/// A new location is worth more than it earns at first, since its levels are cheap.
constexpr double NewLocationPromise = 3;
constexpr int LongestList = 400;
/// What lasts is worth as much again in each of a few cities after this one.
constexpr double LaterCities = 3;
/// Of the income that the tents would bring if they were always tapped: most of it comes while the player is away.
constexpr double TentsPayWhilePlaying = 0.25;
constexpr double MinutesInTheLastCity = 60;
/// The minutes of income that the player will spend on reaching a quest's goal.
constexpr double QuestMinutes = 3;
// Near where the earnings screen's badges turn: a queue at a location, lockers nearly full, a queue at each gate.
constexpr int SpotsQueue = 4;
constexpr double FreeLockers = 0.1;
constexpr int GatesQueue = 5;
/// What a walk to a spot takes in the cities, as watched.
constexpr double WalkToSpotSeconds = 7;

double Coins() {
    return Game::MoneyController().MoneyLeft().ToDouble();
}

/// Near the lesser of the two, but each always counts a little. Otherwise neither of two equal limits would seem worth
/// raising.
double SoftMin(double a, double b) {
    constexpr double Sharpness = 6;
    return std::pow(std::pow(a, -Sharpness) + std::pow(b, -Sharpness), -1 / Sharpness);
}

/// The numbers that a city's income depends on, in a copy that purchases can be tried on.
class Estate {
public:
    struct Offer {
        Purchase purchase;
        double cost;
    };

    Estate() {
        for (const auto& location : Game::City().LocationsController()->Locations()) {
            if (location->Status() == LocationAvailabilityStatus::BlockedByCity) break;
            Site site{location.get(), location->Status() == LocationAvailabilityStatus::AlreadyOpened};
            site.spotsTier = location->EquipGrade.Value().index;
            site.multiplier = location->Price.Value().ToDouble() / location->RawPrice.Value().ToDouble();
            site.coachFactor = location->Archetype()->CoachFactor();
            site.duration = location->DurationGrade.Value();
            site.SetLevel(location->Level.Value());
            sites.push_back(site);
        }
        for (const auto& gate : Game::EntranceZone().Entrances()) {
            gates.push_back({&gate->Settings(), gate->Status() == EntranceStatus::Opened, gate->Grade.Value()});
        }
    }

    /// A minute, with the entrance fees, as a player who watches the spots would reckon it.
    double Income() const { return Trainings() + SoftMin(Pedestrians(), GatesFlow()) * fee; }

    /// The part of the income that trainings bring.
    double Trainings() const {
        double trainings = 0;
        for (const Site& site : sites) {
            if (site.opened) trainings += 60 / site.Taken() * site.Spots() * site.rawPrice * site.multiplier;
        }
        const double flow = SoftMin(Pedestrians(), GatesFlow());
        const double guests = SoftMin(flow * VisitMinutes(), Lockers());
        const double needed = GuestsNeeded();
        const double filled = (stalls + SoftMin(guests + stalls, needed)) / needed;
        return trainings * filled * LocationInstance::FlowConstant;
    }

    std::vector<Offer> CoinOffers() const {
        std::vector<Offer> offers;
        const auto add = [&](Goods goods, int index, BigNumber cost) {
            offers.push_back({{goods, index}, cost.ToDouble()});
        };
        for (int i = 0; i < std::ssize(sites); ++i) {
            const Site& site = sites[i];
            if (!site.opened) {
                add(Goods::Location, i, site.Archetype().PurchaseCost());
                break;
            }
            const SpotsGrade& spots = site.Curves().GetEquipGrade(site.spotsTier);
            if (site.level < site.Curves().upgrades.back().finalLevel) add(Goods::Level, i, site.levelCost);
            if (!spots.isFinal && site.level >= spots.nextRequiredLevel) add(Goods::Spots, i, spots.nextUpgradeCost);
            if (!site.duration.isFinal) add(Goods::Duration, i, site.duration.upgradeCost);
        }
        for (int i = 0; i < std::ssize(gates); ++i) {
            if (!gates[i].opened) {
                add(Goods::Gate, i, gates[i].settings->cost);
                break;
            }
            if (!gates[i].grade.isFinal) add(Goods::GateTier, i, gates[i].grade.upgradeCost);
        }
        if (lockersGrade + 1 < std::ssize(*lockers)) add(Goods::Lockers, 0, (*lockers)[lockersGrade + 1].cost);
        if (prestigeIndex + 1 < std::ssize(*prestige)) add(Goods::Prestige, 0, (*prestige)[prestigeIndex + 1].price);
        return offers;
    }

    /// `worth` is in minutes of income that it saves, here and in the cities to come.
    struct GemOffer {
        Purchase purchase;
        int gems;
        double worth;
    };

    std::vector<GemOffer> GemOffers() const {
        std::vector<GemOffer> offers;
        const double income = Income();
        const auto lasting = [&](Goods goods, int index, int gems) {
            const Purchase purchase{goods, index};
            offers.push_back({purchase, gems, Saved(Gain(purchase) / income) * LaterCities});
        };
        for (int i = 0; i < std::ssize(sites) && sites[i].opened; ++i) {
            const LocationArchetype& archetype = sites[i].Archetype();
            const ResearchGrade& research = archetype.ResearchGrade.Value();
            if (!archetype.HasCoach()) lasting(Goods::Coach, i, archetype.Settings().coachCost);
            if (!research.isFinal) lasting(Goods::Research, i, research.cost);
        }
        if (const auto& stable = Game::Stable().Grade.Value(); !stable.isFinal) {
            lasting(Goods::Stable, 0, stable.nextUpgradeCost);
        }

        const FoodsTentMechanic& tents = Game::FoodsTentMechanic();
        const FoodTentsSettings& settings = tents.Settings();
        // A share of the trainings' income a minute, at the tiers' factors. Tents pay only while someone taps them.
        const double yield = settings.moneyAmountCurve.Evaluate(0.5f) * 60 /
                             ((settings.minMoneyGenerationDelay + settings.maxMoneyGenerationDelay) / 2) *
                             TentsPayWhilePlaying * Trainings() / income;
        const auto tent = [&](Goods goods, int index, int gems, double share) {
            offers.push_back({{goods, index}, gems, Saved(share) * LaterCities});
        };
        for (int i = 0; i < std::ssize(tents.Tents()); ++i) {
            const TentState state = tents.GetStatus(i).state;
            if (state == TentState::Locked) {
                tent(Goods::TentUnlock, i, settings.UnlockCost(i), yield);
                break;
            }
            if (state != TentState::Unlocked) break;
            const auto incomes = tents.GetIncomes(i);
            const auto intervals = tents.GetIntervals(i);
            const double now = incomes.current.factor / intervals.current.factor;
            if (incomes.next) {
                const double then = incomes.next->factor / intervals.current.factor;
                tent(Goods::TentIncome, i, incomes.next->gemsCost, yield * (then - now));
            }
            if (intervals.next) {
                const double then = incomes.current.factor / intervals.next->factor;
                tent(Goods::TentInterval, i, intervals.next->gemsCost, yield * (then - now));
            }
        }

        // Coins are spent here, and only what is still wanted for the move counts.
        const auto next = Game::Realm().NextCity();
        const double wanted = next ? std::max(next->Settings().purchaseCost.ToDouble() - Coins(), 0.) : 0;
        const double perMinute = Game::City().IncomeController()->TotalTrainingsIncomePerMinute().ToDouble();
        for (int i = 0; i < std::ssize(CoinPacks); ++i) {
            const double coins = std::min(perMinute * CoinPacks[i].minutes, wanted);
            offers.push_back({{Goods::Coins, i}, CoinPacks[i].gems, coins / income});
        }
        return offers;
    }

    void Buy(const Purchase& purchase) {
        const int i = purchase.index;
        switch (purchase.goods) {
            case Goods::Location: sites[i].opened = true; break;
            case Goods::Level: sites[i].SetLevel(sites[i].level + purchase.count); break;
            case Goods::Spots: ++sites[i].spotsTier; break;
            case Goods::Duration:
                sites[i].duration = sites[i].Curves().GetGradeForTier(sites[i].duration.tier + 1);
                break;
            case Goods::Gate: gates[i].opened = true; break;
            case Goods::GateTier:
                // A grade's tier counts from 1, and the tiers that make grades from 0.
                gates[i].grade = gates[i].settings->GetGradeForTier(gates[i].grade.tier - 1 + purchase.count);
                break;
            case Goods::Lockers: ++lockersGrade; break;
            case Goods::Prestige: ++prestigeIndex; break;
            case Goods::Coach: sites[i].coachFactor = sites[i].Archetype().Settings().coachFactor; break;
            case Goods::Research: sites[i].multiplier *= sites[i].ResearchStep(); break;
            case Goods::Stable: ++stalls; break;
            case Goods::TentUnlock:
            case Goods::TentIncome:
            case Goods::TentInterval:
            case Goods::Coins: break;
        }
    }

    /// What reaching an active quest's goal takes, when it is a matter of coins and can be had now.
    std::optional<Offer> QuestGoal(const Quest& quest) const {
        const auto site = [&]() -> std::optional<int> {
            for (int i = 0; i < std::ssize(sites); ++i) {
                if (sites[i].opened && sites[i].location->LocationType() == quest.GetLocationType()) return i;
            }
            return std::nullopt;
        };
        if (dynamic_cast<const LocationLevelUpgrade*>(&quest)) {
            const auto i = site();
            if (!i || sites[*i].level >= quest.Cap()) return std::nullopt;
            double cost = 0;
            for (int level = sites[*i].level; level < quest.Cap(); ++level) {
                cost += sites[*i].Curves().InfoForLevel(level).cost.ToDouble();
            }
            return Offer{{Goods::Level, *i, quest.Cap() - sites[*i].level}, cost};
        }
        if (dynamic_cast<const TrainingSpotsUpgrade*>(&quest)) {
            const auto i = site();
            if (!i || sites[*i].Spots() >= quest.Cap()) return std::nullopt;
            const SpotsGrade& spots = sites[*i].Curves().GetEquipGrade(sites[*i].spotsTier);
            if (spots.isFinal || sites[*i].level < spots.nextRequiredLevel) return std::nullopt;
            return Offer{{Goods::Spots, *i}, spots.nextUpgradeCost.ToDouble()};
        }
        if (dynamic_cast<const PurchaseLocation*>(&quest)) {
            // A new location may at first earn less than it draws away from the others, but a quest pays for it. Only
            // the next one can be opened.
            const auto next = std::ranges::find_if(sites, [](const Site& each) { return !each.opened; });
            if (next == sites.end() || next->location->LocationType() != quest.GetLocationType()) return std::nullopt;
            return Offer{{Goods::Location, static_cast<int>(next - sites.begin())},
                         next->Archetype().PurchaseCost().ToDouble()};
        }
        if (dynamic_cast<const OpenEntrances*>(&quest)) {
            const auto next = std::ranges::find_if(gates, [](const Gate& gate) { return !gate.opened; });
            if (next == gates.end()) return std::nullopt;
            return Offer{{Goods::Gate, static_cast<int>(next - gates.begin())}, next->settings->cost.ToDouble()};
        }
        if (dynamic_cast<const UpgradeEntrance*>(&quest)) {
            // The gate that is furthest along gets there soonest.
            const Gate* best = nullptr;
            for (const Gate& gate : gates) {
                if (gate.opened && (!best || gate.grade.tier > best->grade.tier)) best = &gate;
            }
            if (!best || best->grade.tier >= quest.Cap()) return std::nullopt;
            const BigNumber cost = best->settings->TotalUpgradeCost(best->grade.tier - 1, quest.Cap() - 1);
            return Offer{{Goods::GateTier, static_cast<int>(best - gates.data()), quest.Cap() - best->grade.tier},
                         cost.ToDouble()};
        }
        return std::nullopt;
    }

    /// The minutes in which an offer earns its cost back. A level may do so as a step towards the next grade.
    double Payback(const Offer& offer) const {
        const double payback = offer.cost / Gain(offer.purchase);
        if (offer.purchase.goods == Goods::Location) return payback / NewLocationPromise;
        if (offer.purchase.goods != Goods::Level) return payback;

        const Site& site = sites[offer.purchase.index];
        const LocationUpgrade& grade = site.Curves().upgrades[LocationUpgrade::IndexForLevel(site.level)];
        const int levels = grade.finalLevel - site.level;
        const double growth = grade.gradeUpgradeCostFactor.value_or(site.Curves().upgradeCostFactor);
        const double cost = offer.cost * (std::pow(growth, levels) - 1) / (growth - 1);
        return std::min(payback, cost / Gain({Goods::Level, offer.purchase.index, levels}));
    }

private:
    struct Site {
        const LocationArchetype& Archetype() const { return *location->Archetype(); }
        const LocationUpgradesComponent& Curves() const { return Archetype().Upgrades(); }
        int Spots() const { return Curves().GetEquipGrade(spotsTier).spotsAmount; }
        double Seconds() const { return duration.rawDuration * coachFactor; }
        /// A spot stays taken while its next guest walks to it, so a shorter training gains less than it seems.
        double Taken() const { return Seconds() + WalkToSpotSeconds; }

        double ResearchStep() const {
            const ResearchGrade& now = Archetype().ResearchGrade.Value();
            return Archetype().Settings().researchGrades[now.tierIndex + 1].priceFactor / now.priceFactor;
        }

        void SetLevel(int value) {
            const LevelInfo info = Curves().InfoForLevel(level = value);
            rawPrice = info.price.ToDouble();
            levelCost = info.cost;
        }

        const LocationInstance* location;
        bool opened;
        int level = 0;
        int spotsTier = 0;
        double rawPrice = 0;
        double multiplier = 1;
        double coachFactor = 1;
        BigNumber levelCost{};
        DurationGrade duration{};
    };

    struct Gate {
        const EntranceSettingsComponent* settings;
        bool opened;
        EntranceGrade grade;
    };

    double Gain(const Purchase& purchase) const {
        Estate after = *this;
        after.Buy(purchase);
        return std::max(after.Income() - Income(), 1e-9);
    }

    /// Of the minutes of income that are still to be earned here, those that a lasting gain of `share` saves.
    double Saved(double share) const {
        const auto next = Game::Realm().NextCity();
        const double left =
            next ? std::max(next->Settings().purchaseCost.ToDouble() - Coins(), 0.) / Income() : MinutesInTheLastCity;
        return left * share / (1 + share);
    }

    /// A guest goes round the locations until the workout time is up, but never trains twice running at one: while
    /// there is only one, a visit is a single training.
    double VisitMinutes() const {
        const auto opened = std::ranges::count_if(sites, &Site::opened);
        const double training = opened > 1 ? city->workoutTime : sites.front().Seconds() + city->pathTime;
        return (training + city->overhead) / 60;
    }
    double Pedestrians() const { return (*prestige)[prestigeIndex].guestsPerMinute; }
    double Lockers() const { return (*lockers)[lockersGrade].lockersCount; }

    double GatesFlow() const {
        double flow = 0;
        for (const Gate& gate : gates) flow += gate.opened ? gate.grade.guestsPerMinute : 0;
        return flow;
    }

    /// To keep every spot busy: a guest holds his spot from the moment he heads for it, and spends some of his visit
    /// changing rather than at the locations.
    double GuestsNeeded() const {
        double spots = 0;
        for (const Site& site : sites) spots += site.opened ? site.Spots() : 0;
        const double visit = VisitMinutes();
        return spots * visit / (visit - city->overhead / 60);
    }

    const CitySettingsComponent* city = &Game::City().Settings();
    const std::vector<LockersRoomGrade>* lockers =
        &Game::LockersRoom().GetEntity().Require<LockersRoomSettingsComponent>()->lockersRoomGrades;
    const std::vector<BrandPrestige>* prestige =
        &Game::Marketing().GetEntity().Require<BrandPrestigeSettings>()->prestige;
    std::vector<Site> sites;
    std::vector<Gate> gates;
    int lockersGrade = Game::LockersRoom().Grade.Value().index;
    int prestigeIndex = Game::Marketing().CurrentPrestigeLevel() - 1;
    double stalls = Game::Stable().StallsAvailable();
    double fee = Game::EntranceZone().EntranceFee().ToDouble();
};

/// The offer that leaves the player ahead soonest, counting the wait for its price.
std::optional<Estate::Offer> BestForCoins(const Estate& estate, double coins) {
    const double income = estate.Income();
    const auto next = Game::Realm().NextCity();
    // What doesn't pay before the move is wasted.
    double soonest = next ? (next->Settings().purchaseCost.ToDouble() - coins) / income : INFINITY;
    std::optional<Estate::Offer> best;
    for (const Estate::Offer& offer : estate.CoinOffers()) {
        if (offer.cost <= std::min(coins, income * PocketChangeMinutes) && offer.purchase.goods != Goods::Level) {
            return offer;
        }
        const double minutes = estate.Payback(offer) + std::max(offer.cost - coins, 0.) / income;
        if (minutes >= soonest) continue;
        soonest = minutes;
        best = offer;
    }
    return best;
}

} // namespace

std::vector<Purchase> ShoppingList() {
    Estate estate;
    double coins = Coins();
    std::vector<Purchase> list;
    for (int bought = 0; bought < LongestList; ++bought) {
        const auto best = BestForCoins(estate, coins);
        if (!best || best->cost > coins) break;
        coins -= best->cost;
        estate.Buy(best->purchase);

        const auto listed = std::ranges::find_if(list, [&](const Purchase& each) {
            return each.goods == best->purchase.goods && each.index == best->purchase.index;
        });
        listed == list.end() ? list.push_back(best->purchase) : void(++listed->count);
    }
    // A quest's reward is worth a little time, besides what its goal brings.
    const double budget = std::min(coins, estate.Income() * QuestMinutes);
    for (const QuestPtr& quest : Game::QuestsController().Quests()) {
        if (quest->State.Value() != QuestState::Active) continue;
        const auto goal = estate.QuestGoal(*quest);
        if (!goal || goal->cost > budget) continue;
        coins -= goal->cost;
        list.push_back(goal->purchase);
        break;
    }
    // One visit to each screen: new locations, then each location's levels before its spots, and then the rest.
    const auto place = [](const Purchase& each) {
        const bool onLocationScreen = each.goods >= Goods::Level && each.goods <= Goods::Duration;
        return std::tuple(onLocationScreen ? Goods::Level : each.goods, each.index, each.goods);
    };
    std::ranges::sort(list, {}, place);
    return list;
}

std::optional<Purchase> BestForGems() {
    const auto offers = Estate().GemOffers();
    const auto best = std::ranges::max_element(offers, {}, [](const auto& offer) { return offer.worth / offer.gems; });
    if (best == offers.end() || best->worth <= 0 || !Game::GemsController().CanSpend(best->gems)) return std::nullopt;
    return best->purchase;
}

bool CanAffordAnything() {
    return std::ranges::any_of(Estate().CoinOffers(),
                               [coins = Coins()](const auto& each) { return each.cost <= coins; });
}

Bottleneck CurrentBottleneck() {
    // Where guests pile up, looking from the spots back to the street: a full stage holds up those before it.
    if (Game::City().LocationsController()->MaxQueueLength() >= SpotsQueue) return Bottleneck::Spots;
    const LockersRoom& lockers = Game::LockersRoom();
    if (lockers.LockersCount() - lockers.OccupiedLockers.Value() < lockers.LockersCount() * FreeLockers) {
        return Bottleneck::Lockers;
    }
    const EntranceZone& gates = Game::EntranceZone();
    if (gates.GuestsInQueuesCount() >= GatesQueue * gates.OpenedEntrancesCount.Value()) return Bottleneck::Gates;
    return Bottleneck::Marketing;
}

} // namespace Playtest
