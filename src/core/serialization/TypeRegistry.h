#pragma once

#include <concepts>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "core/serialization/TypeAlias.h"
#include "engine/scene/Runtime.h"

namespace Core {

/// Maps type aliases to classes and back. The rooms fill it in with `RegisterAliases`.
class TypeRegistry final : public Module {
public:
    /// What is known of a registered class.
    struct Entry {
        const std::type_info* type = nullptr;
        /// Null for plain values and for scene behaviours.
        std::shared_ptr<ITypeAlias> (*make)() = nullptr;
        /// Null unless the class is cloned by its copy constructor.
        std::shared_ptr<ITypeAlias> (*copy)(const ITypeAlias&) = nullptr;
        /// Whether a stream may hold one.
        bool isStorable = false;
        bool isComponent = false;
        bool isReadOnly = false;
        bool isJsonComponent = false;
    };

    /// Throws if the alias or the class is taken.
    void Add(TypeAlias alias, const Entry& entry);
    /// The alias that has the class's name. Throws if there is none.
    static TypeAlias AliasNamedAfter(const std::type_info& type);

    /// Null for an alias without a class.
    const Entry* Find(TypeAlias alias) const;
    /// `None` for a class that is not registered.
    TypeAlias GetTypeAlias(const std::type_info& type) const;
    TypeAlias GetStrictTypeAlias(const std::type_info& type) const;
    /// A new object of the alias's class, or null.
    std::shared_ptr<ITypeAlias> GetTypeAliasInstance(TypeAlias alias) const;
    /// A copy of a controller asset, or of a component that has no binary record.
    std::shared_ptr<ITypeAlias> Copy(const ITypeAlias& original) const;

private:
    std::unordered_map<TypeAlias, Entry> entries;
    std::unordered_map<std::type_index, TypeAlias> aliases;
};

/// Throws if the class is not registered.
template <class T>
TypeAlias AliasOf() {
    return Use<TypeRegistry>().GetStrictTypeAlias(typeid(T));
}

[[noreturn]] void ThrowWrongType(const std::type_info& actual, const std::type_info& wanted);

/// Null stays null; an object of another class throws.
template <class T, class From>
std::shared_ptr<T> CastTo(const std::shared_ptr<From>& object) {
    auto cast = std::dynamic_pointer_cast<T>(object);
    if (const From* actual = object.get(); actual && !cast) ThrowWrongType(typeid(*actual), typeid(T));
    return cast;
}

} // namespace Core
