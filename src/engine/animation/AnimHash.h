#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

class Node;

/// The name of an animator's state or parameter, as a number. Content gives the name.
struct AnimHash {
    constexpr AnimHash() = default;
    constexpr AnimHash(const char* name) : AnimHash(std::string_view(name)) {}
    constexpr explicit AnimHash(std::string_view name) : value(2166136261u) {
        for (const char letter : name) value = (value ^ static_cast<std::uint8_t>(letter)) * 16777619u;
    }

    void Read(const Node& node);
    bool operator==(const AnimHash&) const = default;

    std::uint32_t value = 0;
};

} // namespace Engine
