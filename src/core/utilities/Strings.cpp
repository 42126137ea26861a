/*
 * Small text helpers that return new strings, and a converter to Roman numerals.
 */
#include "core/utilities/Strings.h"

#include <utility>

namespace Core {

std::string SubstringBefore(std::string_view text, char separator) {
    // With no separator, find gives npos and the whole text is returned.
    return std::string(text.substr(0, text.find(separator)));
}

std::string SubstringAfter(std::string_view text, char separator) {
    // The last separator counts here, but the first in SubstringBefore: "a/b/c" gives "c" here and
    // "a" there.
    const auto found = text.rfind(separator);
    return std::string(found == text.npos ? text : text.substr(found + 1));
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    // The search goes on after the inserted text, so replacing "a" with "aa" still ends.
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string RomanNumbers::ToRoman(int number) {
    static constexpr std::pair<int, const char*> Numerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    std::string text;
    // Numbers above 3999 give an empty text, as do zero and negatives, which match no numeral
    // below.
    if (number > 3999) return text;
    // Values run from high to low with the subtractive pairs among them, so 1994 becomes M, CM,
    // XC, IV.
    for (const auto& [value, numeral] : Numerals) {
        for (; number >= value; number -= value) text += numeral;
    }
    return text;
}

} // namespace Core
