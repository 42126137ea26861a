#pragma once

#include "world/money/BigNumber.h"

namespace Project {

/// What reports need to know of the running game. Whatever it doesn't have just now reads as nothing.
struct PlayerStanding {
    static PlayerStanding Now();

    int cityNumber = 0;
    int gems = 0;
    BigNumber money;
    /// 1 after any purchase on this device.
    int payer = 0;
    bool hasManager = false;
    bool hasLamb = false;
    bool hasNoAds = false;
    /// There is a session, and its player has not bought the videos away.
    bool watchesAds = false;
    bool probablyCheater = false;
};

} // namespace Project
