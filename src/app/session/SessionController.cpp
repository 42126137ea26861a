/*
 * Runs the root controller of a game, which brings up the realms and tracks the current one. A new
 * game makes its realms in OnAfterCreated, while a loaded one resolves them from saved ids in
 * OnAfterLoaded; both fill the same list and initialize each realm on the way. The current realm
 * is kept twice, as a pointer for use and as a type in a component, and the two must change
 * together.
 */
#include "app/session/SessionController.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "app/Game.h"
#include "app/analytics/GameAnalyticsController.h"
#include "core/entities/CoreComponents.h"
#include "core/entities/Dimension.h"
#include "world/money/AdsController.h"
#include "world/money/GemsController.h"
#include "world/money/MasterOfCoins.h"
#include "world/money/OfflineIncomeController.h"
#include "world/rate/RateAppController.h"
#include "world/realm/Realm.h"
#include "world/vip/VipCampaign.h"

namespace Project {

namespace {

std::string NewSessionId() {
    const std::uint64_t high = Chance().Next();
    const std::uint64_t low = Chance().Next();
    // Each half is padded with zeros to 16 digits, so the length is always 32: a low half of 255
    // gives fourteen zeros and ff.
    return fmt::format("{:016x}{:016x}", high, low);
}

std::shared_ptr<Realm> InitializeRealm(const EntityPtr& entity) {
    const auto realm = entity ? entity->GetMainController<Realm>() : nullptr;
    // Covers both an entity that is missing and one without a realm controller.
    if (!realm) throw std::runtime_error("One of the game's realms is missing");
    realm->Initialize();
    return realm;
}

} // namespace

void SessionController::SetEntity(const EntityPtr& value) {
    MainController::SetEntity(value);
    sessionStateComponent = entity->GetOrAdd<SessionStateComponent>();
    entity->GetOrAdd<LockComponent>();
    realmsStatusComponent = entity->GetOrAdd<RealmsStatusComponent>();
    // Unlike the components above, this one isn't added when absent: the entity has to bring it.
    realmsComponent = entity->Require<RealmsComponent>();
}

void SessionController::Initialize() {
    MainController::Initialize();
    PublishInitialized();
}

void SessionController::PrimeInitialization() {
    gemsController = entity->GetOrCreateController<Project::GemsController>();
    adsController = entity->GetOrCreateController<Project::AdsController>();
    offlineIncome = entity->GetOrCreateController<OfflineIncomeController>();
    vipCampaign = entity->GetOrCreateController<Project::VipCampaign>();
    masterOfCoins = entity->GetOrCreateController<Project::MasterOfCoins>();
    rateApp = entity->GetOrCreateController<RateAppController>();
}

void SessionController::OnAfterCreated() {
    sessionStateComponent->sessionId = NewSessionId();
    sessionStateComponent->sessionsCount = 1;

    for (const auto& [type, blueprint] : realmsComponent->Realms()) {
        // The cast relies on each realm type having the same number as its dimension's name.
        Dimension& dimension = DimensionsUtility::GetDimension(static_cast<DimensionName>(type));
        // Made current while the realm is created and initialized; the session's own dimension is
        // put back after the loop.
        Dimension::SetCurrent(&dimension);
        const EntityPtr realm = dimension.CreateEntity(blueprint.Load().get());
        // Added before InitializeRealm, so that the realm already has its status when its
        // Initialize runs.
        realm->AddOrReplace<RealmStatusComponent>(type, RealmStatus::Locked, false);
        realmsStatusComponent->realmsEntities.push_back(realm->Id());
        realms.push_back(InitializeRealm(realm));
    }
    // A new game starts in the first realm made, so the blueprint must list at least one.
    currentRealm = realms.front();
    realmsStatusComponent->currentRealmType = currentRealm->RealmType();
    currentRealm->Unlock();
    Dimension::SetCurrent(&entity->GetDimension());
}

void SessionController::OnAfterLoaded() {
    std::int32_t& count = sessionStateComponent->sessionsCount;
    // Stops at 2147483647, since one more would overflow a signed 32-bit count.
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
    for (const EntityId id : realmsStatusComponent->realmsEntities) realms.push_back(InitializeRealm(id.Resolve()));
    // Needs the list filled above, and throws if the saved type isn't in it.
    currentRealm = GetRealm(CurrentRealmType());
}

void SessionController::FinishInitialization() {
    GameAnalyticsController::SetSessionsCount(SessionsCount());
}

void SessionController::SetSessionState(SessionState state) {
    // The exchange returns the old state, so setting the same state again publishes nothing.
    if (std::exchange(sessionStateComponent->sessionState, state) != state)
        entity->PublishChanged(sessionStateComponent);
}

Stream<> SessionController::OnSessionState(SessionState state, bool notifyCurrent) {
    return entity->OnChanged<SessionStateComponent>(notifyCurrent)
        .Where([state](const auto& change) { return change.component->sessionState == state; })
        .AsUnit();
}

RealmType SessionController::CurrentRealmType() const {
    return realmsStatusComponent->currentRealmType;
}

std::shared_ptr<Realm> SessionController::GetRealm(RealmType type) const {
    const auto found = std::ranges::find(realms, type, &Realm::RealmType);
    if (found == realms.end()) throw std::runtime_error("The game has no realm " + EnumName(type));
    return *found;
}

void SessionController::LoadRealmState::Enter(IStackStateMachine& machine) {
    SessionController& session = Game::SessionController();
    session.currentRealm = session.GetRealm(realmType);
    session.realmsStatusComponent->currentRealmType = realmType;
    // Replaces this state instead of completing it, so the realm's own load takes over from here.
    machine.ReplaceState(State<Realm::LoadRealmState>(session.currentRealm));
}

} // namespace Project
