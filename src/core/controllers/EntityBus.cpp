/*
 * Connects an entity's publishing and subscribing methods to the two controllers that serve them.
 * Subscribing makes the controller on demand, while publishing only uses a bus that already
 * exists. Once an entity is over, no new controller is made, and callers get an empty stream or an
 * ended lifetime instead.
 */
#include "core/controllers/EntityBus.h"

#include "core/controllers/MainController.h"

namespace Core {

namespace {

/// Null for an entity that is over: nothing would ever disable a controller made for it now.
template <class T>
std::shared_ptr<T> GetOrCreateWhileAlive(Entity& entity) {
    if (auto existing = entity.GetExistingController<T>()) return existing;
    // A destroyed entity still counts as alive while its main controller is bound, because
    // disabling that one also disables the others.
    const bool isOver = !entity.FindDimension() || (entity.IsDestroyed() && !entity.ExistingMainController());
    return isOver ? nullptr : entity.GetOrCreateController<T>();
}

} // namespace

void RxController::Disable() {
    isDisposed = true;
    // Dropping the subjects is what silences `Publish`, which then finds nothing to emit on.
    changes = decltype(changes)(0);
    preDestroy = nullptr;
}

// Each subject is held while it emits, since a subscriber may disable the entity.

void RxController::Publish(const Changed<>& change) const {
    if (const auto subject = changes.Get(change.component->GetTypeAlias())) subject->Emit(change);
}

void RxController::Publish(const PreDestroy& message) const {
    if (const auto subject = preDestroy) subject->Emit(message);
}

Stream<Changed<>> RxController::ReceiveChanges(TypeAlias alias) {
    ThrowIfDisposed();
    // Subscribers to one alias share a subject. It is made here on first request, so changes to
    // other types cost no emission.
    if (!changes.HasElement(alias)) changes.Add(alias, std::make_shared<Subject<Changed<>>>());
    return *changes.Get(alias);
}

Stream<PreDestroy> RxController::ReceivePreDestroy() const {
    ThrowIfDisposed();
    return *preDestroy;
}

void RxController::ThrowIfDisposed() const {
    if (isDisposed) throw std::logic_error("RxController is disposed");
}

void Entity::PublishChanged(const std::shared_ptr<Component>& component) {
    if (const auto bus = GetExistingController<RxController>()) bus->Publish(Changed<>{shared_from_this(), component});
}

Stream<Changed<>> Entity::OnChanged(TypeAlias alias, bool notifyCurrent) {
    const auto bus = GetOrCreateWhileAlive<RxController>(*this);
    const auto changes = bus ? bus->ReceiveChanges(alias) : Stream<Changed<>>();
    const auto current = notifyCurrent ? GetComponent(alias) : nullptr;
    // The current component comes first, even when the entity is over and nothing can follow it.
    return current ? changes.StartWith({shared_from_this(), current}) : changes;
}

void Entity::PublishPreDestroy(std::shared_ptr<MainController> destroyable) {
    const auto bus = GetExistingController<RxController>();
    if (bus) bus->Publish(PreDestroy{shared_from_this(), std::move(destroyable)});
}

Stream<PreDestroy> Entity::OnPreDestroy() {
    const auto bus = GetOrCreateWhileAlive<RxController>(*this);
    return bus ? bus->ReceivePreDestroy().First() : Stream<PreDestroy>();
}

Lifetime& Entity::GetLifetime() {
    if (const auto owner = GetOrCreateWhileAlive<DisposableController>(*this)) return owner->disposablesOnDestroy;
    static Lifetime over;
    // Ended before it is handed out, because no controller is left to end it later.
    over.End();
    return over;
}

} // namespace Core
