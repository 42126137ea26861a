/*
 * Answers which number a class has and which class a number has, and makes or copies objects on
 * that basis. Two maps, alias to entry and class to alias, are filled together by `Add` and must
 * stay in step. Registration has to come before use: until then the strict lookup throws, while
 * the plain ones return `None` or null.
 */
#include "core/serialization/TypeRegistry.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/TypeName.h"

namespace Core {

TypeAlias ITypeAlias::GetTypeAlias() const {
    return Use<TypeRegistry>().GetStrictTypeAlias(typeid(*this));
}

void TypeRegistry::Add(TypeAlias alias, const Entry& entry) {
    // The checks come before either map is touched, so a refused class leaves both as they were
    // and the mapping stays one to one. `None` is refused because `GetTypeAlias` returns it for a
    // class that is not registered.
    if (alias == TypeAlias::None || entries.contains(alias) || aliases.contains(*entry.type)) {
        throw std::logic_error(fmt::format("{} can't be registered as {}", TypeName(*entry.type), EnumName(alias)));
    }
    entries.emplace(alias, entry);
    aliases.emplace(*entry.type, alias);
}

TypeAlias TypeRegistry::AliasNamedAfter(const std::type_info& type) {
    const std::string name = TypeName(type);
    // The class and its enumerator must be renamed together, or registration throws below.
    // `RegisterAlias` with an explicit alias serves a class whose name differs.
    if (const auto alias = ParseEnum<TypeAlias>(name)) return *alias;
    throw std::logic_error("No type alias is named " + name);
}

const TypeRegistry::Entry* TypeRegistry::Find(TypeAlias alias) const {
    const auto found = entries.find(alias);
    // The pointer survives later calls of `Add`, since an `unordered_map` doesn't move its
    // elements when it grows.
    return found != entries.end() ? &found->second : nullptr;
}

TypeAlias TypeRegistry::GetTypeAlias(const std::type_info& type) const {
    const auto found = aliases.find(type);
    return found != aliases.end() ? found->second : TypeAlias::None;
}

TypeAlias TypeRegistry::GetStrictTypeAlias(const std::type_info& type) const {
    const TypeAlias alias = GetTypeAlias(type);
    if (alias != TypeAlias::None) return alias;
    throw std::logic_error(fmt::format("Тип {} не имеет атрибута TypeAliasAttribute", TypeName(type)));
}

std::shared_ptr<ITypeAlias> TypeRegistry::GetTypeAliasInstance(TypeAlias alias) const {
    const Entry* entry = Find(alias);
    // Null covers two cases: an alias without a class, and a class without a factory, such as a
    // scene behaviour.
    return entry && entry->make ? entry->make() : nullptr;
}

std::shared_ptr<ITypeAlias> TypeRegistry::Copy(const ITypeAlias& original) const {
    // `at` finds the entry because `Add` fills both maps. The real class of the object is looked
    // up, so a copy made through a base reference is not cut down to the base.
    const Entry& entry = entries.at(GetStrictTypeAlias(typeid(original)));
    // `RegisterAlias` leaves `copy` null for components with a binary record, among others, so
    // those end here.
    if (!entry.copy) throw std::logic_error(TypeName(*entry.type) + " can't be copied");
    return entry.copy(original);
}

void ThrowWrongType(const std::type_info& actual, const std::type_info& wanted) {
    throw std::logic_error(fmt::format("{} is not a {}", TypeName(actual), TypeName(wanted)));
}

} // namespace Core
