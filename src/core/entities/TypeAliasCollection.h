/*
 * Keeps pointers in an array beside their aliases, so that a lookup is a binary search and
 * iteration runs in alias order. `BinarySearch` serves the lookups and tells the adding methods
 * where a new pair goes. Both arrays must change together, since an index found in one is used in
 * the other.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/serialization/TypeAlias.h"

namespace Core {

/// Elements keyed by type alias, in two parallel arrays sorted by alias. `T` is a pointer.
template <class T>
class TypeAliasCollection {
public:
    static constexpr int DefaultCapacity = 20;

    explicit TypeAliasCollection(int initialCapacity = DefaultCapacity) { SetCapacity(initialCapacity); }

    int Size() const { return static_cast<int>(elements.size()); }
    const std::vector<TypeAlias>& Aliases() const { return typeAliases; }
    const std::vector<T>& Elements() const { return elements; }

    /// The alias's index, or the complement of the index that it would be inserted at.
    int BinarySearch(TypeAlias alias) const {
        // With aliases 3 and 7, a search for 7 gives 1, and a search for 5 gives ~1, which is -2.
        // The complement is negative even for index 0, so a miss can't pass for a hit.
        const auto found = std::ranges::lower_bound(typeAliases, alias);
        const int index = static_cast<int>(found - typeAliases.begin());
        return found != typeAliases.end() && *found == alias ? index : ~index;
    }

    bool HasElement(TypeAlias alias) const { return BinarySearch(alias) >= 0; }

    T Get(TypeAlias alias) const {
        const int index = BinarySearch(alias);
        return index >= 0 ? elements[index] : T();
    }

    void Add(TypeAlias alias, T element) {
        if (HasElement(alias)) throw std::out_of_range(EnumName(alias) + " is in the collection already");
        AddOrReplace(alias, std::move(element));
    }

    void AddOrReplace(TypeAlias alias, T element) {
        const int index = BinarySearch(alias);
        if (index < 0) return InsertAtIndex(alias, std::move(element), ~index);
        elements[index] = std::move(element);
    }

    /// Counted here rather than left to the vectors, because a store's record includes it.
    int Capacity() const { return capacity; }

    void SetCapacity(int value) {
        if (value < Size()) throw std::out_of_range("A capacity can't be less than the count");
        // Zero on an empty collection leaves the capacity as it was, while a negative value has
        // thrown above.
        if (value <= 0) return;
        capacity = value;
        typeAliases.reserve(value);
        elements.reserve(value);
    }

    void EnsureCapacity(int min) {
        constexpr std::int64_t Most = 2'146'435'071;
        if (capacity >= min) return;
        // The doubling is done in 64 bits so that it can't overflow before the cap applies. A full
        // 20 becomes 40, and 0 becomes 4.
        const auto doubled = static_cast<int>(std::min(capacity == 0 ? 4 : std::int64_t{capacity} * 2, Most));
        SetCapacity(std::max(doubled, min));
    }

private:
    void InsertAtIndex(TypeAlias alias, T element, int index) {
        EnsureCapacity(Size() + 1);
        typeAliases.insert(typeAliases.begin() + index, alias);
        elements.insert(elements.begin() + index, std::move(element));
    }

    std::vector<TypeAlias> typeAliases;
    std::vector<T> elements;
    int capacity = 0;
};

} // namespace Core
