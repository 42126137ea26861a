/*
 * Declares a reward in a single currency, where the currency field decides whether Grant pays the
 * coins or the gems.
 */
#pragma once

#include <string_view>

#include "world/money/BigNumber.h"
#include "world/money/Currency.h"

namespace Engine {
class Fields;
}

namespace Project {

/// What a quest pays.
struct Reward {
    void Describe(Fields& fields);
    void Grant(std::string_view questName) const;

    Currency currency = Currency::Coins;
    BigNumber coins;
    int gems = 0;
};

} // namespace Project
