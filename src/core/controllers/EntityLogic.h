#pragma once

#include <stdexcept>

#include <memory>

#include "core/controllers/Controller.h"
#include "engine/content/Asset.h"

namespace Core {

/// A controller that content configures. Each entity gets its own copy, from `Entity::CreateController`.
class EntityLogic : public Asset, public Controller, public std::enable_shared_from_this<EntityLogic> {
public:
    int DisablePriority() const final { return 99; }
    void OnAfterCreated() final {}
    void OnAfterLoaded() final {}

    /// Always throws: a logic takes its settings from its asset.
    void Configure(const Entity&) { throw std::logic_error("An entity logic can't be configured from an entity"); }
};

} // namespace Core
