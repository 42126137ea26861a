/*
 * Turns the text of an enum's member list into names and values once, at construction; both
 * lookups then search that list from the front.
 */
#include "engine/base/Enum.h"

#include <algorithm>
#include <sstream>

namespace Engine {

EnumNames::EnumNames(std::string_view declaration) {
    std::string text(declaration);
    // Names are compared exactly, so the spaces after the commas have to go.
    std::erase(text, ' ');
    std::istringstream list(text);
    std::int64_t next = 0;
    for (std::string member; std::getline(list, member, ',');) {
        const auto equals = member.find('=');
        if (equals != std::string::npos) {
            next = std::stoll(member.substr(equals + 1), nullptr, 0);
            // `stoll` stops at the first `<`, so `1<<3` has given 1 so far, and the shift makes it
            // 8.
            if (const auto shift = member.find("<<"); shift != std::string::npos) {
                next <<= std::stoi(member.substr(shift + 2));
            }
        }
        // A member without a value follows the one before: `A=4,B` gives 4 and 5.
        members.push_back({member.substr(0, equals), next++});
    }
}

std::optional<std::int64_t> EnumNames::Find(std::string_view name) const {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? std::nullopt : std::optional(found->value);
}

std::string EnumNames::NameOf(std::int64_t value) const {
    const auto found = std::ranges::find(members, value, &Member::value);
    return found == members.end() ? std::to_string(value) : found->name;
}

} // namespace Engine
