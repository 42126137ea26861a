#pragma once

#include <string>
#include <string_view>

#include "core/entities/DimensionName.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Runtime.h"

namespace Engine {
class MessageBroker;
}

namespace Core {

class Dimension;
class SceneInfoBehaviour;

/// All that the framework needs from the application above it. Reached with `Use<Host>()`.
class Host : public Module {
public:
    /// Null while nothing holds a dimension of that name.
    virtual Dimension* FindDimension(DimensionName name) = 0;
    virtual MessageBroker& AppBroker() = 0;
    /// Null between sessions.
    virtual MessageBroker* GameBroker() = 0;
    virtual int Version() const = 0;
    virtual Handle<SceneInfoBehaviour> SceneLinks() const = 0;
    virtual std::string Localize(std::string_view key) const = 0;
};

} // namespace Core
