/*
 * Holds what a running game shares: its state, its broker and a table of controllers by type. Open
 * subscribes to the controllers' announcements, Register fills the table from them, and Close
 * drops it all.
 */
#include "app/session/GameServices.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/reactive/MessageBroker.h"
#include "presentation/effects/EffectsManager.h"

namespace Project {

namespace {

constexpr TypeAlias RegisteredTypes[] = {
    TypeAlias::SessionController,
    TypeAlias::TimeSystem,
    TypeAlias::GuestGenerator,
    TypeAlias::Marketing,
    TypeAlias::LockersRoom,
    TypeAlias::EntranceZone,
    TypeAlias::GalleyWithGladiators,
    TypeAlias::PatronMechanicController,
    TypeAlias::LambMechanic,
    TypeAlias::DoggoMechanic,
    TypeAlias::Tutorial,
    TypeAlias::QuestsController,
};

} // namespace

void GameServices::Open() {
    // The broker has to exist before the subscription below can be made on it.
    messageBroker = std::make_shared<MessageBroker>();
    EntityController::OnInitialized<MainController>(messageBroker.get())
        .Subscribe([this](const auto& controller) { Register(controller); })
        .AddTo(session);
    effectsManager = EffectsManager::Instance();
}

void GameServices::Close() {
    // The subscriptions go first, so that no controller registers or erases its slot while the
    // rest is taken down.
    session.Clear();
    messageBroker = nullptr;
    if (effectsManager) effectsManager->Disable();
    effectsManager = nullptr;
    // Emptied before anything is freed, so that destructors find no game rather than half of one.
    const auto closedState = std::exchange(gameState, nullptr);
    const auto closedSlots = std::exchange(slots, {});
}

std::shared_ptr<MainController> GameServices::Find(TypeAlias type) const {
    const auto found = slots.find(type);
    return found != slots.end() ? found->second : nullptr;
}

void GameServices::Register(const std::shared_ptr<MainController>& controller) {
    const TypeAlias type = controller->GetTypeAlias();
    // Types outside the list are ignored, so Find returns null for them.
    if (std::ranges::find(RegisteredTypes, type) == std::end(RegisteredTypes)) return;
    // The first controller of a type keeps the slot. Announcing it again changes nothing, while a
    // different one is logged and left out.
    const auto [slot, isNew] = slots.emplace(type, controller);
    if (isNew) {
        // Frees the slot before the controller goes, so that a later one of its type can register.
        controller->OnPreDestroy().Subscribe([this, type] { slots.erase(type); }).AddTo(session);
    } else if (slot->second != controller) {
        Log::Error("{} controller: {} value: {}", EnumName(type), slot->second->ToString(), controller->ToString());
    }
}

} // namespace Project
