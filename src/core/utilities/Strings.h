#pragma once

#include <string>
#include <string_view>

namespace Core {

/// The text before the first `separator`; all of it if there is none.
std::string SubstringBefore(std::string_view text, char separator);
/// The text after the last `separator`; all of it if there is none.
std::string SubstringAfter(std::string_view text, char separator);
/// Replaces every occurrence, without looking inside what it has put in.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

namespace RomanNumbers {
/// Empty outside 1 to 3999.
std::string ToRoman(int number);
} // namespace RomanNumbers

} // namespace Core
