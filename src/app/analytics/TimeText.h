#pragma once

#include <optional>
#include <string_view>

#include "core/time/DateTime.h"

namespace Project {

/// Reads a date and time as universal time, the same in every locale: "2030-01-31T12:00:00.5+03:00",
/// "Thu, 31 Jan 2030 12:00:00 GMT" or "01/31/2030 1:00:00 PM". Without a zone it is in the given one.
std::optional<Core::DateTime> ParseUniversalTime(std::string_view text, Core::TimeSpan localOffset = {});

} // namespace Project
