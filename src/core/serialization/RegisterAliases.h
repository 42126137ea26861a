#pragma once

#include "core/entities/Component.h"
#include "core/serialization/TypeRegistry.h"
#include "engine/content/Types.h"

namespace Core {

/// Registers a class under an alias that is not its name.
template <class T>
void RegisterAlias(Types& types, TypeAlias alias) {
    constexpr bool isComponent = std::derived_from<T, Component>;
    constexpr bool isBinary = std::derived_from<T, IBinarySerializable>;
    constexpr bool isBehaviour = std::derived_from<T, Behaviour>;
    constexpr bool isAsset = std::derived_from<T, Asset>;

    TypeRegistry::Entry entry{.type = &typeid(T),
                              .isStorable = isComponent || isBinary,
                              .isComponent = isComponent,
                              .isReadOnly = std::derived_from<T, ReadOnlyComponent>,
                              .isJsonComponent = std::derived_from<T, IJsonComponent>};
    if constexpr (std::derived_from<T, ITypeAlias> && !isBehaviour) {
        entry.make = []() -> std::shared_ptr<ITypeAlias> { return std::make_shared<T>(); };
        if constexpr ((isComponent && !isBinary) || (isAsset && std::copy_constructible<T>)) {
            entry.copy = [](const ITypeAlias& original) -> std::shared_ptr<ITypeAlias> {
                return std::make_shared<T>(dynamic_cast<const T&>(original));
            };
        }
    }
    Use<TypeRegistry>().Add(alias, entry);
    if constexpr (isBehaviour || isAsset) types.Add<T>();
}

/// Registers components, controllers and saved records under the aliases that bear their names:
///     RegisterAliases<Realm, RealmStatusComponent, EntranceBehaviour, BigNumber>(types);
/// Behaviours and assets among them become known to content as well.
template <class... T>
void RegisterAliases(Types& types) {
    (RegisterAlias<T>(types, TypeRegistry::AliasNamedAfter(typeid(T))), ...);
}

} // namespace Core
