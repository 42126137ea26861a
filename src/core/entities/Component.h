#pragma once

#include <memory>

#include "core/serialization/IBinarySerializable.h"
#include "core/serialization/TypeRegistry.h"

namespace Engine {
class Fields;
class Node;
} // namespace Engine

namespace Core {

class Entity;

/// A record of data on an entity, which holds at most one of each class.
class Component : public virtual ITypeAlias, public std::enable_shared_from_this<Component> {
public:
    /// Lists what a blueprint sets.
    virtual void Describe(Fields&) {}
    /// Reads the described fields. Override it to add checks or a shorter form.
    virtual void Read(const Node& node);

    /// Through the binary record if there is one, so that a copy is what a load would give.
    std::shared_ptr<Component> Clone() const;
    template <class T>
    std::shared_ptr<T> Copy() const {
        return CastTo<T>(Clone());
    }

    bool IsReadOnly() const { return IsReadOnly(GetTypeAlias()); }
    static bool IsReadOnly(TypeAlias alias);
    static bool IsJsonComponent(TypeAlias alias);
};

/// State that goes into saves.
class SavedComponent : public Component, public IBinarySerializable {};

/// Settings that stay in their blueprint, shared by every entity made from it and never saved.
class ReadOnlyComponent : public Component {};

/// Marks a component that a blueprint's JSON export includes.
class IJsonComponent {};

/// Marks a component without a binary record that is cloned through the JSON text of its fields.
class IJsonUtilitySerializable {};

/// A component that takes part in the first initialization of its entity.
class IOnAfterCreatedCallbackReceiver {
public:
    virtual ~IOnAfterCreatedCallbackReceiver() = default;
    virtual void OnAfterCreated(Entity& entity) = 0;
};

/// A component that takes part in every later initialization of its entity.
class IOnAfterLoadedCallbackReceiver {
public:
    virtual ~IOnAfterLoadedCallbackReceiver() = default;
    virtual void OnAfterLoaded(Entity& entity) = 0;
};

} // namespace Core
