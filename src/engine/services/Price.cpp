/*
 * Keeps prices as whole cents and converts them to and from text, so no rounding creeps in.
 */
#include "engine/services/Price.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/content/Node.h"

namespace Engine {

std::string Price::Amount() const {
    return fmt::format("{}.{:02}", cents / 100, cents % 100);
}

std::string Price::ToString() const {
    if (currency == "USD") return "$" + Amount();
    if (currency == "EUR") return "€" + Amount();
    return Amount() + " " + currency;
}

void Price::Read(const Node& node) {
    const std::string& text = node.AsString();
    unsigned whole = 0;
    unsigned fraction = 0;
    char code[4] = {};
    const bool complete = std::sscanf(text.c_str(), "%7u.%2u %3[A-Z]", &whole, &fraction, code) == 3;
    cents = whole * std::int64_t{100} + fraction;
    currency = code;
    // Writing the value back catches what sscanf lets through: "4.5 USD" reads as 405 cents, which
    // gives "4.05 USD" and fails.
    if (!complete || text != Amount() + " " + currency) node.Fail("expected a price such as \"4.99 USD\"");
}

} // namespace Engine
