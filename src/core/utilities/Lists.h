#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <vector>

#include "core/Namespaces.h"
#include "engine/base/Enum.h"
#include "engine/scene/Runtime.h"

namespace Core {

// Where these pick from an empty list, they give a default element.

/// The element after `current`, going round; the first if `current` is not there.
template <class List, class T>
std::ranges::range_value_t<List> NextOrFirst(const List& list, const T& current) {
    if (std::ranges::empty(list)) return {};
    auto found = std::find(list.begin(), list.end(), current);
    return found == list.end() || ++found == list.end() ? *list.begin() : *found;
}

/// The element before `current`, going round; the first if `current` is not there.
template <class List, class T>
std::ranges::range_value_t<List> PreviousOrLast(const List& list, const T& current) {
    if (std::ranges::empty(list)) return {};
    const auto found = std::find(list.begin(), list.end(), current);
    if (found == list.end()) return *list.begin();
    return *std::prev(found == list.begin() ? list.end() : found);
}

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> RandomTypedElement(const List& list) {
    if (std::ranges::empty(list)) return {};
    return std::ranges::begin(list)[Chance().Range(0, static_cast<int>(std::ranges::size(list)))];
}

/// Takes any sequence, a filtered view included.
template <std::ranges::range Sequence>
std::ranges::range_value_t<Sequence> RandomElement(Sequence&& sequence) {
    if constexpr (std::ranges::random_access_range<const std::remove_reference_t<Sequence>>) {
        return RandomTypedElement(sequence);
    } else {
        std::vector<std::ranges::range_value_t<Sequence>> copy;
        std::ranges::copy(sequence, std::back_inserter(copy));
        return RandomTypedElement(copy);
    }
}

template <std::ranges::random_access_range List>
void Shuffle(List& list) {
    for (int n = static_cast<int>(std::ranges::size(list)); n >= 2; --n) {
        std::ranges::swap(list[n - 1], list[Chance().Range(0, n)]);
    }
}

/// Distinct elements; all of them, in their order, if there are no more than required.
template <class T>
std::vector<T> ChooseRandomElements(std::vector<T> list, int requiredCount) {
    if (requiredCount >= std::ssize(list)) return list;
    Shuffle(list);
    list.erase(list.begin() + std::max(requiredCount, 0), list.end());
    return list;
}

template <NamedEnum T>
std::vector<T> GetEnumValues() {
    return EnumValues<T>();
}

} // namespace Core
