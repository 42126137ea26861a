#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enum whose members can be read from content and printed, at namespace scope:
///     NAMED_ENUM(SessionState, std::int32_t, None = 0, WelcomeBack, InGame);
/// A value is a decimal or hexadecimal literal, or `1 << n`.
#define NAMED_ENUM(Name, Underlying, ...)                     \
    enum class Name : Underlying { __VA_ARGS__ };             \
    inline const ::Engine::EnumNames& NamesOf(Name) {         \
        static const ::Engine::EnumNames names(#__VA_ARGS__); \
        return names;                                         \
    }                                                         \
    static_assert(true)

/// A named enum of bits, with `|`, `&`, `~` and `HasAny`. Content gives one name or a list of names.
#define NAMED_FLAGS(Name, Underlying, ...)                 \
    NAMED_ENUM(Name, Underlying, __VA_ARGS__);             \
    constexpr Name operator|(Name a, Name b) {             \
        return Name(Underlying(a) | Underlying(b));        \
    }                                                      \
    constexpr Name operator&(Name a, Name b) {             \
        return Name(Underlying(a) & Underlying(b));        \
    }                                                      \
    constexpr Name operator~(Name a) {                     \
        return Name(~Underlying(a));                       \
    }                                                      \
    constexpr bool HasAny(Name mask, Name bits) {          \
        return (Underlying(mask) & Underlying(bits)) != 0; \
    }                                                      \
    static_assert(true)

namespace Engine {

/// The members of a named enum, in the order of their declaration.
class EnumNames {
public:
    struct Member {
        std::string name;
        std::int64_t value;
    };

    explicit EnumNames(std::string_view declaration);

    const std::vector<Member>& Members() const { return members; }
    std::optional<std::int64_t> Find(std::string_view name) const;
    /// The first member's name with that value, or else the number.
    std::string NameOf(std::int64_t value) const;

private:
    std::vector<Member> members;
};

template <class E>
concept NamedEnum = requires(E value) {
    NamesOf(value);
};

template <NamedEnum E>
std::string EnumName(E value) {
    return NamesOf(value).NameOf(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = NamesOf(E{}).Find(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : NamesOf(E{}).Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

} // namespace Engine
