#pragma once

#include <string>
#include <string_view>

#include "core/Namespaces.h"
#include "engine/scene/Behaviour.h"

namespace Core {

/// Something with a JSON form of its own.
class IJsonSerializable {
public:
    virtual ~IJsonSerializable() = default;
    virtual std::string ToJson() const = 0;
    virtual void FromJson(std::string_view json) = 0;
};

/// A behaviour that a `JsonSerializableBehaviour` beside it exports.
class IJsonEngineComponent : public IJsonSerializable {
public:
    virtual std::string Id() const = 0;
};

/// A debugging aid: exports and imports the behaviours on its object as a list of `{"id": ..., "data": ...}`.
class JsonSerializableBehaviour final : public Behaviour, public IJsonSerializable {
public:
    std::string ToJson() const override;
    void FromJson(std::string_view json) override;
    /// Writes the export to the log.
    void Print() const;
};

} // namespace Core
