#pragma once

#include <filesystem>

#include "core/Namespaces.h"

namespace Engine {
class MessageBroker;
}

namespace Core {
class ServerTimeController;
class VersionsController;
} // namespace Core

namespace Project {

class AllSavesController;
class AndroidPlayGamesServicesController;
class AppConfig;
class ApplicationState;
class CameraController;
class CommonLocalizationKeys;
class GameAnalyticsController;
class GameCycleController;
class InAppStoreListener;
class InputController;
class IRewardedAdsController;
class ISocialController;
class LocalizationController;
class SceneController;
class UserDataController;

/// The services that last as long as the program. Each accessor throws until start-up has made its service.
namespace App {

/// Runs the start-up sequence, which ends by starting the first session. Later calls do nothing.
void Initialize();
bool IsInited();

/// The running version as one number: 1.16.0 is 11600.
int Version();
std::filesystem::path UserDataPath();

Project::ApplicationState& ApplicationState();
const Project::AppConfig& AppConfig();
Engine::MessageBroker& MessageBroker();
Core::ServerTimeController& ServerTimeController();
Project::GameAnalyticsController& GameAnalyticsController();
Core::VersionsController& VersionsController();
Project::CameraController& CameraController();
UserDataController& UserData();
Project::InputController& InputController();
Project::GameCycleController& GameCycleController();
Project::SceneController& SceneController();
Project::AllSavesController& AllSavesController();
Project::LocalizationController& LocalizationController();
const Project::CommonLocalizationKeys& CommonLocalizationKeys();
InAppStoreListener& InApps();
AndroidPlayGamesServicesController& AndroidPlayGamesServices();
/// Null on this platform.
ISocialController* Social();
IRewardedAdsController& RewardedAdsController();

} // namespace App

} // namespace Project
