/*
 * Finds the parts of the loaded session by three routes. Some are fields of `GameServices`, many
 * are controllers registered there under a `TypeAlias`, and the rest are reached by walking from
 * the session controller to its realm and on to the city or to an entity in the realm's dimension.
 * The lookups run afresh on every call, so a change of realm or city shows at once. `FindX`
 * functions pass a missing link on as null, and most throwing accessors just wrap them in
 * `Present`.
 */
#include "app/Game.h"

#include <stdexcept>

#include "app/session/GameServices.h"
#include "app/session/SessionController.h"
#include "core/entities/Dimension.h"
#include "engine/reactive/MessageBroker.h"
#include "presentation/effects/EffectsManager.h"
#include "world/cities/City.h"
#include "world/promotions/Patron.h"
#include "world/realm/Realm.h"

namespace Project::Game {

namespace {

// The argument is often a temporary `shared_ptr` that dies when the calling accessor returns. The
// reference stays valid just as long as something else owns the object, so callers should use it
// at once; to hold on to a controller, keep the `shared_ptr` that `FindX` gives.
template <class Pointer>
auto& Present(const Pointer& pointer, const char* name) {
    if (!pointer) throw std::logic_error(std::string("The game has no ") + name);
    return *pointer;
}

/// A controller that was found by its alias is exactly of that alias's class, which therefore needn't be included.
template <class T>
std::shared_ptr<T> AsOwnClass(const std::shared_ptr<EntityController>& controller) {
    // A direct downcast would need the full definition of `T`. The dynamic cast to `void` gives
    // the address of the complete object instead, and that is a `T` only if the object's own class
    // is `T` itself. If a class derived from `T` were registered under the alias, the address
    // could point at the wrong part of it. Null passes through both casts, and the result shares
    // ownership with the argument.
    return std::static_pointer_cast<T>(std::dynamic_pointer_cast<void>(controller));
}

// `T` and `type` must name the same class: nothing checks the pair, and a mismatch would compile
// and give a pointer of the wrong type.
template <class T>
std::shared_ptr<T> Registered(TypeAlias type) {
    return AsOwnClass<T>(Use<GameServices>().Find(type));
}

// Heroes, adventures and the foods tent are not looked up in `GameServices` but as entities of the
// realm's dimension. The first entity of the type is taken, so a second one would be ignored. No
// realm, no such entity or no main controller on it all give null.
std::shared_ptr<MainController> RealmMechanic(TypeAlias type) {
    const auto realm = FindRealm();
    const EntityPtr entity = realm ? realm->GetEntity().GetDimension().FirstEntityOfType(type) : nullptr;
    return entity ? entity->ExistingMainController() : nullptr;
}

} // namespace

// Closes first, so that a session still open is shut before `Open` begins the next one.
void Initialize() {
    Disable();
    Use<GameServices>().Open();
}

void Disable() {
    Use<GameServices>().Close();
}

// Replaces the state held so far. After a null, `FindGameState` gives null and `GameState` throws,
// while anyone who kept an earlier `shared_ptr` still owns the old state.
void SetGameState(std::shared_ptr<Project::GameState> gameState) {
    Use<GameServices>().gameState = std::move(gameState);
}

Project::GameState& GameState() {
    return Present(FindGameState(), "GameState");
}

Engine::MessageBroker& MessageBroker() {
    return Present(FindMessageBroker(), "MessageBroker");
}

// Read straight from its field, as it has no `FindX` twin.
Project::EffectsManager& EffectsManager() {
    return Present(Use<GameServices>().effectsManager, "EffectsManager");
}

Project::SessionController& SessionController() {
    return Present(FindSessionController(), "SessionController");
}

Core::TimeSystem& TimeSystem() {
    return Present(FindTimeSystem(), "TimeSystem");
}

Project::GuestGenerator& GuestGenerator() {
    return Present(FindGuestGenerator(), "GuestGenerator");
}

Project::Marketing& Marketing() {
    return Present(FindMarketing(), "Marketing");
}

Project::LockersRoom& LockersRoom() {
    return Present(FindLockersRoom(), "LockersRoom");
}

Project::EntranceZone& EntranceZone() {
    return Present(FindEntranceZone(), "EntranceZone");
}

Project::GalleyWithGladiators& GalleyWithGladiators() {
    return Present(FindGalleyWithGladiators(), "GalleyWithGladiators");
}

Project::PatronMechanicController& PatronMechanicController() {
    return Present(FindPatronMechanicController(), "PatronMechanicController");
}

Project::LambMechanic& LambMechanic() {
    return Present(FindLambMechanic(), "LambMechanic");
}

Project::DoggoMechanic& DoggoMechanic() {
    return Present(FindDoggoMechanic(), "DoggoMechanic");
}

Project::Tutorial& Tutorial() {
    return Present(FindTutorial(), "Tutorial");
}

Project::QuestsController& QuestsController() {
    return Present(FindQuestsController(), "QuestsController");
}

Project::Realm& Realm() {
    return Present(FindRealm(), "Realm");
}

Project::City& City() {
    return Present(FindCity(), "City");
}

// This and the next two ask the session controller, so with no session the exception names
// `SessionController` and not the part that was wanted.
Project::GemsController& GemsController() {
    return SessionController().GemsController();
}

Project::OfflineIncomeController& OfflineIncomeController() {
    return SessionController().OfflineIncome();
}

Project::MasterOfCoins& MasterOfCoins() {
    return SessionController().MasterOfCoins();
}

// Two checks run in turn. With no session, `FindSessionController` gives null, then `FindRealm`,
// then `FindCity`, and `City()` throws "The game has no City". With a city that lacks the
// controller, the message ends in "MoneyController".
Project::MoneyController& MoneyController() {
    return Present(City().MoneyController(), "MoneyController");
}

Project::MovementSystem& MovementSystem() {
    return Present(City().MovementSystem(), "MovementSystem");
}

Project::HeroesMechanic& HeroesMechanic() {
    return Present(FindHeroesMechanic(), "HeroesMechanic");
}

Project::AdventuresMechanic& AdventuresMechanic() {
    return Present(FindAdventuresMechanic(), "AdventuresMechanic");
}

Project::Stable& Stable() {
    return Present(FindStable(), "Stable");
}

Project::FoodsTentMechanic& FoodsTentMechanic() {
    return Present(FindFoodsTentMechanic(), "FoodsTentMechanic");
}

Project::TrainingsController& TrainingsController() {
    return Present(FindTrainingsController(), "TrainingsController");
}

// Returns a copy of the `shared_ptr`, so the caller keeps the state alive for as long as it holds
// the result.
std::shared_ptr<Project::GameState> FindGameState() {
    return Use<GameServices>().gameState;
}

// A bare pointer that owns nothing, so it must not outlive the broker in `GameServices`.
Engine::MessageBroker* FindMessageBroker() {
    return Use<GameServices>().messageBroker.get();
}

std::shared_ptr<Project::SessionController> FindSessionController() {
    return Registered<Project::SessionController>(TypeAlias::SessionController);
}

std::shared_ptr<Core::TimeSystem> FindTimeSystem() {
    return Registered<Core::TimeSystem>(TypeAlias::TimeSystem);
}

std::shared_ptr<Project::GuestGenerator> FindGuestGenerator() {
    return Registered<Project::GuestGenerator>(TypeAlias::GuestGenerator);
}

std::shared_ptr<Project::Marketing> FindMarketing() {
    return Registered<Project::Marketing>(TypeAlias::Marketing);
}

std::shared_ptr<Project::LockersRoom> FindLockersRoom() {
    return Registered<Project::LockersRoom>(TypeAlias::LockersRoom);
}

std::shared_ptr<Project::EntranceZone> FindEntranceZone() {
    return Registered<Project::EntranceZone>(TypeAlias::EntranceZone);
}

std::shared_ptr<Project::GalleyWithGladiators> FindGalleyWithGladiators() {
    return Registered<Project::GalleyWithGladiators>(TypeAlias::GalleyWithGladiators);
}

std::shared_ptr<Project::PatronMechanicController> FindPatronMechanicController() {
    return Registered<Project::PatronMechanicController>(TypeAlias::PatronMechanicController);
}

std::shared_ptr<Project::LambMechanic> FindLambMechanic() {
    return Registered<Project::LambMechanic>(TypeAlias::LambMechanic);
}

std::shared_ptr<Project::DoggoMechanic> FindDoggoMechanic() {
    return Registered<Project::DoggoMechanic>(TypeAlias::DoggoMechanic);
}

std::shared_ptr<Project::Tutorial> FindTutorial() {
    return Registered<Project::Tutorial>(TypeAlias::Tutorial);
}

std::shared_ptr<Project::QuestsController> FindQuestsController() {
    return Registered<Project::QuestsController>(TypeAlias::QuestsController);
}

// The root of the realm and city lookups: without a session controller they all come out null. A
// session that has no current realm yet gives the same answer.
std::shared_ptr<Project::Realm> FindRealm() {
    const auto session = FindSessionController();
    return session ? session->CurrentRealm() : nullptr;
}

std::shared_ptr<Project::City> FindCity() {
    const auto realm = FindRealm();
    return realm ? realm->CurrentCity() : nullptr;
}

// The alias and the class must match here too, because `AsOwnClass` trusts the caller's choice.
std::shared_ptr<Project::HeroesMechanic> FindHeroesMechanic() {
    return AsOwnClass<Project::HeroesMechanic>(RealmMechanic(TypeAlias::HeroesMechanic));
}

std::shared_ptr<Project::AdventuresMechanic> FindAdventuresMechanic() {
    return AsOwnClass<Project::AdventuresMechanic>(RealmMechanic(TypeAlias::AdventuresMechanic));
}

std::shared_ptr<Project::Stable> FindStable() {
    const auto realm = FindRealm();
    return realm ? realm->Stable() : nullptr;
}

std::shared_ptr<Project::FoodsTentMechanic> FindFoodsTentMechanic() {
    return AsOwnClass<Project::FoodsTentMechanic>(RealmMechanic(TypeAlias::FoodsTentMechanic));
}

std::shared_ptr<Project::TrainingsController> FindTrainingsController() {
    const auto heroes = RealmMechanic(TypeAlias::HeroesMechanic);
    // Trainings live on the same entity as the heroes mechanic. The existing controller is tested
    // for first, so that a mere lookup never gets as far as asking `GetOrCreateController` to make
    // one.
    if (!heroes || !heroes->GetEntity().GetExistingController(TypeAlias::TrainingsController)) return nullptr;
    return AsOwnClass<Project::TrainingsController>(
        heroes->GetEntity().GetOrCreateController(TypeAlias::TrainingsController));
}

// Goes through the controller, so it is null without one and otherwise whatever behaviour the
// controller reports.
Handle<PatronMechanicBehaviour> FindPatronMechanicBehaviour() {
    const auto controller = FindPatronMechanicController();
    return controller ? controller->Behavior() : nullptr;
}

} // namespace Project::Game
