#pragma once

#include <optional>
#include <vector>

#include "engine/base/Enum.h"
#include "playtest/driver/Driver.h"

namespace Playtest {

NAMED_ENUM(Goods, std::int32_t, Location, Level, Spots, Duration, Gate, GateTier, Lockers, Prestige, Coach, Research,
           Stable, TentUnlock, TentIncome, TentInterval, Coins);

/// A pack of coins that the store sells for gems: so many minutes of income.
struct CoinPack {
    const char* row;
    int minutes;
    int gems;
};
/// As the store lists them. `Purchase::index` of `Goods::Coins` is a place in this.
inline constexpr CoinPack CoinPacks[] = {{"Coin pouch", 15, 40}, {"Coin amphora", 60, 120}, {"Coin chest", 240, 350}};

/// Something to buy, perhaps several times over.
struct Purchase {
    Goods goods;
    /// Of the location or the gate, from 0.
    int index = 0;
    int count = 1;
};

/// What holds the flow of guests back.
NAMED_ENUM(Bottleneck, std::int32_t, Marketing, Gates, Lockers, Spots);

// The built-in player's judgement. It only reads the game, and needs a city that is up.

/// What the coins in hand are best spent on now, in an order that can be followed. Empty when it is better to save,
/// for something dearer or for the next city.
std::vector<Purchase> ShoppingList();
/// What saves the most time for its gems, once the player has that many: empty while saving up for it.
std::optional<Purchase> BestForGems();

bool CanAffordAnything();
/// As the city shows it: where the guests pile up, or marketing if they don't.
Bottleneck CurrentBottleneck();

} // namespace Playtest
