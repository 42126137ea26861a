#pragma once

#include <cstdint>
#include <string>

namespace Engine {

class Node;

/// An exact amount of real money. Content writes one as text: "4.99 USD".
struct Price {
    std::int64_t cents = 0;
    /// The ISO code.
    std::string currency;

    /// "4.99"
    std::string Amount() const;
    /// "$4.99", or "4.99 CHF" for a currency without a known sign.
    std::string ToString() const;
    float ToFloat() const { return static_cast<float>(cents / 100.0); }

    void Read(const Node& node);
};

} // namespace Engine
