/*
 * Reads the running game's state into one JSON object without advancing a frame. Snapshot gathers
 * it from the driver, the game's controllers and the list of tap targets, through small helpers
 * that each cope with a part of the game that isn't there yet or is between cities. Guests and
 * Texts can also be called on their own.
 */
#include "playtest/driver/Snapshot.h"

#include <bit>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "app/Game.h"
#include "app/analytics/PlayerStanding.h"
#include "app/cycle/GameCycleController.h"
#include "app/input/InputController.h"
#include "app/session/SessionController.h"
#include "core/entities/Dimension.h"
#include "engine/scene/Scene.h"
#include "playtest/driver/Targets.h"
#include "visitors/guests/Guest.h"
#include "world/cities/City.h"
#include "world/cities/IncomeController.h"

namespace Playtest {

namespace {

std::vector<std::string> NamesIn(UiElementType types) {
    std::vector<std::string> names;
    for (const UiElementType type : EnumValues<UiElementType>()) {
        // Values that combine several flags, or none, are skipped, so a screen is named once by
        // its own flag and not again by each group it belongs to.
        if (std::has_single_bit(static_cast<unsigned>(type)) && HasAny(types, type)) names.push_back(EnumName(type));
    }
    return names;
}

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (const Target& target : Targets()) names.push_back(target.name);
    return names;
}

int EntityCount() {
    using enum DimensionName;
    int count = 0;
    for (const DimensionName name : {Application, AppTemp, General, GameTemp, Realm1}) {
        // A dimension that doesn't exist at the moment adds nothing to the count.
        if (const Dimension* dimension = DimensionsUtility::FindDimension(name)) count += dimension->EntitiesCount();
    }
    return count;
}

double IncomePerMinute() {
    // The session is asked for its state only once the cycle says that one is active. During a
    // relocation the income is given as 0 and the city isn't touched.
    const bool cityIsUp = App::GameCycleController().IsSessionActive() &&
                          Game::SessionController().GetSessionState() != SessionState::Relocation;
    return cityIsUp ? Game::City().IncomeController()->TotalIncomePerMinute().ToDouble() : 0;
}

} // namespace

std::vector<std::shared_ptr<Guest>> Guests() {
    const Dimension* temporary = DimensionsUtility::FindDimension(DimensionName::GameTemp);
    // Snapshot takes the front guest as the oldest, so this order matters to it.
    return temporary ? temporary->MainControllers<Guest>() : std::vector<std::shared_ptr<Guest>>();
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const ShownText& shown : ShownTexts()) texts.push_back(shown.text);
    return texts;
}

Json Snapshot(const Driver& driver) {
    const auto session = Game::FindSessionController();
    const PlayerStanding player = PlayerStanding::Now();
    // Fetched once, so that the count and the oldest age describe the same guests.
    const auto guests = Guests();
    return {
        {"session", EnumName(session ? session->GetSessionState() : SessionState::None)},
        {"city", player.cityNumber},
        {"coins", player.money.ToDouble()},
        {"gems", player.gems},
        {"incomePerMinute", IncomePerMinute()},
        {"guests", guests.size()},
        {"oldestGuest", guests.empty() ? 0 : guests.front()->Age()},
        {"screens", NamesIn(driver.Showing())},
        {"seen", NamesIn(driver.Seen())},
        {"targets", TargetNames()},
        {"texts", Texts()},
        {"restricted", App::InputController().IsRestricted()},
        {"saveForbidden", App::GameCycleController().IsSaveForbidden()},
        {"entities", EntityCount()},
        {"objects", Use<Scene>().ObjectCount()},
        {"errors", driver.Errors()},
        {"exceptions", driver.Exceptions()},
    };
}

} // namespace Playtest
