#pragma once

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
};

} // namespace Core
