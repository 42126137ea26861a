#pragma once

#include <memory>

#include "core/controllers/EntityController.h"
#include "core/entities/TypeAliasCollection.h"
#include "engine/reactive/Subject.h"

// The two controllers behind an entity's messages and subscriptions. `Entity` makes them on demand.

namespace Core {

/// An entity's message bus. It is disabled last, and then falls silent without completing its streams.
class RxController final : public EntityController {
public:
    int DisablePriority() const override { return 0; }
    void Disable() override;

    void Publish(const Changed<>& change) const;
    void Publish(const PreDestroy& message) const;
    // Both throw once it is disabled.
    Stream<Changed<>> ReceiveChanges(TypeAlias alias);
    Stream<PreDestroy> ReceivePreDestroy() const;

private:
    void ThrowIfDisposed() const;

    TypeAliasCollection<std::shared_ptr<Subject<Changed<>>>> changes{0};
    std::shared_ptr<Subject<PreDestroy>> preDestroy = std::make_shared<Subject<PreDestroy>>();
    bool isDisposed = false;
};

/// Holds the subscriptions that end with an entity. It is disabled first.
class DisposableController final : public EntityController {
public:
    int DisablePriority() const override { return 100; }
    void Disable() override { disposablesOnDestroy.End(); }

    Lifetime disposablesOnDestroy;
};

} // namespace Core
