#pragma once

#include <optional>
#include <vector>

#include "engine/base/Enum.h"
#include "playtest/driver/Driver.h"

namespace Playtest {

enum class Goods { Location, Level, Spots, Duration, Gate, GateTier, Lockers, Prestige, Coach, Research, Stable };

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
/// What pays best for its gems, once the player has that many.
std::optional<Purchase> BestForGems();

bool CanAffordAnything();
Bottleneck CurrentBottleneck();

} // namespace Playtest
