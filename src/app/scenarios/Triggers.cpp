/*
 * Implements the conditions that start a scenario or hold up its steps. Each Enable ties its timer
 * or subscription to the trigger's own lifetime, so Cancel ends the watching, and a condition that
 * is met leads to InvokeOnTrigger.
 */
#include "app/scenarios/Triggers.h"

#include "app/Game.h"
#include "app/session/SessionController.h"
#include "core/time/TimeSystem.h"
#include "engine/content/Fields.h"
#include "engine/scene/Frame.h"
#include "presentation/ui/UiManager.h"
#include "world/cities/City.h"
#include "world/cities/LocationsController.h"
#include "world/locations/LocationInstance.h"

namespace Project {
namespace {

bool NoScreenIsOpen() {
    return !UiManager::Instance()->IsShowing(UiElementType::SoloOpenScreen);
}

} // namespace

void WaitTrigger::Describe(Fields& fields) {
    fields.Optional("time", time);
}

void WaitTrigger::Enable(Entity&) {
    TimeSystem::Session().AddTimer(time, [this] { InvokeOnTrigger(); })->AsSubscription().AddTo(*this);
}

void InGameTrigger::Enable(Entity&) {
    Game::SessionController()
        .OnSessionState(SessionState::InGame, true)
        .First()
        .Subscribe([this] { InvokeOnTrigger(); })
        .AddTo(*this);
}

void LocationLevelTrigger::Describe(Fields& fields) {
    fields("locationType", locationType);
    fields("requiredLevel", requiredLevel);
}

void LocationLevelTrigger::Enable(Entity&) {
    const auto location = Game::City().LocationsController()->GetLocationInstance(locationType);
    // With no such location nothing is watched, and this trigger doesn't fire.
    if (!location) return;
    // Reaching or passing the level counts: with requiredLevel 3, a jump from 2 to 5 fires too.
    location->Level.First([this](int level) { return level >= requiredLevel; })
        .Subscribe([this] { InvokeOnTrigger(); })
        .AddTo(*this);
}

void PolledTrigger::Enable(Entity&) {
    // A condition that already holds fires inside Enable, before any frame is waited for, so
    // callers must be ready for that.
    if (Holds()) return InvokeOnTrigger();
    // First lets one frame through at most, so the trigger fires once per arming.
    Frame::Every().First([this](Unit) { return Holds(); }).Subscribe([this] { InvokeOnTrigger(); }).AddTo(*this);
}

bool OnGameViewScreenTrigger::Holds() const {
    return CheckInGame::Check() && NoScreenIsOpen();
}

bool WaitForNoScreensOpened::Holds() const {
    return NoScreenIsOpen();
}

} // namespace Project
