/*
 * Gives the rest of the program one place to reach the current session without passing it around.
 * `Initialize` opens the registry, the session's controllers then become reachable as they
 * register, and `Disable` closes it. Until a part has arrived its throwing accessor fails, so code
 * that may run during loading or between sessions should use the `FindX` form and test the result.
 * References from the throwing form are for immediate use, as they keep nothing alive.
 */
#pragma once

#include <memory>

#include "core/Namespaces.h"
#include "engine/scene/Handle.h"

namespace Engine {
class MessageBroker;
}

namespace Core {
class TimeSystem;
}

namespace Project {

// Declared and not included, so that a user of this header does not pull in every mechanic. To
// call members of a result, include the header of its class.
class AdventuresMechanic;
class City;
class DoggoMechanic;
class EffectsManager;
class EntranceZone;
class FoodsTentMechanic;
class GalleyWithGladiators;
class GameState;
class GemsController;
class GuestGenerator;
class HeroesMechanic;
class LambMechanic;
class LockersRoom;
class Marketing;
class MasterOfCoins;
class MoneyController;
class MovementSystem;
class OfflineIncomeController;
class PatronMechanicBehaviour;
class PatronMechanicController;
class QuestsController;
class Realm;
class SessionController;
class Stable;
class TrainingsController;
class Tutorial;

/// The session that is loaded now. Controllers enter it by announcing that they are initialized, and leave it when
/// they are disabled. Where something is missing, `X()` throws and `FindX()` gives null.
namespace Game {

/// Empties it and starts listening for the controllers of a new session.
void Initialize();
// Also the first step of `Initialize`, so it need not be called separately before a new session.
void Disable();
// The state is handed in here and does not register itself as controllers do.
void SetGameState(std::shared_ptr<Project::GameState> gameState);

// From here to `QuestsController` the parts are held by `GameServices` itself, so they do not
// depend on a realm.
Project::GameState& GameState();
Engine::MessageBroker& MessageBroker();
Project::EffectsManager& EffectsManager();
Project::SessionController& SessionController();
Core::TimeSystem& TimeSystem();
Project::GuestGenerator& GuestGenerator();
Project::Marketing& Marketing();
Project::LockersRoom& LockersRoom();
Project::EntranceZone& EntranceZone();
Project::GalleyWithGladiators& GalleyWithGladiators();
Project::PatronMechanicController& PatronMechanicController();
Project::LambMechanic& LambMechanic();
Project::DoggoMechanic& DoggoMechanic();
Project::Tutorial& Tutorial();
Project::QuestsController& QuestsController();

// These hang on the session controller, most of them through its current realm. Without that
// realm, `City()` throws as well, and so do `MoneyController()` and `MovementSystem()`, which
// start from the city.
Project::Realm& Realm();
Project::City& City();
Project::GemsController& GemsController();
Project::OfflineIncomeController& OfflineIncomeController();
Project::MasterOfCoins& MasterOfCoins();
Project::MoneyController& MoneyController();
Project::MovementSystem& MovementSystem();
Project::HeroesMechanic& HeroesMechanic();
Project::AdventuresMechanic& AdventuresMechanic();
Project::Stable& Stable();
Project::FoodsTentMechanic& FoodsTentMechanic();
Project::TrainingsController& TrainingsController();

// The `shared_ptr` results share ownership: hold one for the length of a task, but storing it for
// longer keeps an old session's object alive.
std::shared_ptr<Project::GameState> FindGameState();
// The broker is the exception, a bare pointer without ownership.
Engine::MessageBroker* FindMessageBroker();
std::shared_ptr<Project::SessionController> FindSessionController();
std::shared_ptr<Core::TimeSystem> FindTimeSystem();
std::shared_ptr<Project::GuestGenerator> FindGuestGenerator();
std::shared_ptr<Project::Marketing> FindMarketing();
std::shared_ptr<Project::LockersRoom> FindLockersRoom();
std::shared_ptr<Project::EntranceZone> FindEntranceZone();
std::shared_ptr<Project::GalleyWithGladiators> FindGalleyWithGladiators();
std::shared_ptr<Project::PatronMechanicController> FindPatronMechanicController();
std::shared_ptr<Project::LambMechanic> FindLambMechanic();
std::shared_ptr<Project::DoggoMechanic> FindDoggoMechanic();
std::shared_ptr<Project::Tutorial> FindTutorial();
std::shared_ptr<Project::QuestsController> FindQuestsController();

// Null if any link on the way is missing: the session controller, the realm, or the part itself.
std::shared_ptr<Project::Realm> FindRealm();
std::shared_ptr<Project::City> FindCity();
std::shared_ptr<Project::HeroesMechanic> FindHeroesMechanic();
std::shared_ptr<Project::AdventuresMechanic> FindAdventuresMechanic();
std::shared_ptr<Project::Stable> FindStable();
std::shared_ptr<Project::FoodsTentMechanic> FindFoodsTentMechanic();
std::shared_ptr<Project::TrainingsController> FindTrainingsController();
// Has no throwing twin, so callers test the handle.
Handle<PatronMechanicBehaviour> FindPatronMechanicBehaviour();

} // namespace Game

} // namespace Project
