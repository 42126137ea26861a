#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Balance {

using Json = nlohmann::ordered_json;

/// A content file with one abstract blueprint, "<Name>Balance", for everything that the recipe has numbers for, and the
/// entrance zone and gates of each city after the first.
Json MakeTables(const Json& recipe);

} // namespace Balance
