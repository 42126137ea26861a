/*
 * Takes a quest from activation through progress to its claimed reward. Reaching the cap makes it
 * wait for a claim, and claiming grants the reward, completes it and may launch a scenario. Each
 * step checks the state first, so repeated progress reports or claims log and pay only once.
 */
#include "world/quests/Quest.h"

#include "app/Game.h"
#include "app/analytics/WorldEvents.h"
#include "app/session/GameState.h"
#include "core/controllers/ECF.h"
#include "engine/content/Fields.h"
#include "presentation/audio/Audio.h"
#include "world/cities/City.h"
#include "world/cities/LocationsController.h"
#include "world/locations/LocationInstance.h"

namespace Project {

void Quest::Describe(Fields& fields) {
    fields("name", name);
    fields("header", header);
    fields("description", description);
    fields.Optional("useToken", useToken);
    fields("reward", reward);
    fields.Optional("launchScenarioAfterCompletion", launchScenarioAfterCompletion);
    fields.Optional("scenarioConfig", scenarioConfig);
}

std::vector<KeyValue> Quest::LocalizationKeyValue() const {
    return {header.LocalizationKeyValue(), description.LocalizationKeyValue()};
}

std::string_view Quest::TokenKeyHelper() const {
    return "В заголовке и описании можно использовать следующие токены:\n"
           "[location] – локализованное название локации;\n"
           "[amount] – количество чего-то, зависит от контекста квеста (уровень прокачки, количество тренажеров и "
           "т.п.)";
}

std::string Quest::Id() const {
    // A name such as "Train(3)" gives "Train"; without a bracket, find returns npos and the whole
    // name is kept.
    return name.substr(0, name.find('('));
}

Tokens Quest::GetTokens() const {
    if (!useToken) return {};
    const auto location = Game::City().LocationsController()->GetLocationInstance(GetLocationType());
    // A location without an instance gets an empty name instead of failing.
    return {{LocationToken, location ? location->Name() : ""}, {AmountToken, std::to_string(GetAmount())}};
}

float Quest::Progress() const {
    // A cap of 0 counts as done, which avoids dividing by zero; 3 of 12 gives 0.25.
    return Cap() == 0 ? 1 : static_cast<float>(currentProgress) / static_cast<float>(Cap());
}

void Quest::Activate(int place) {
    index = place;
    // Must come before InnerActivate: if that already reports enough progress, setting Active
    // afterwards would undo AwaitingForClaim.
    State.Set(QuestState::Active);
    InnerActivate();
}

void Quest::SetCurrentProgress(int value) {
    currentProgress = value;
    if (currentProgress >= Cap()) SetAwaitingForClaim();
}

void Quest::SetAwaitingForClaim() {
    // None is accepted too, so a quest can reach its goal before it is activated.
    if (State.Value() != QuestState::None && State.Value() != QuestState::Active) return;
    State.Set(QuestState::AwaitingForClaim);
    QuestCompletedEvent(Id()).AutoLog();
}

void Quest::Claim() {
    if (State.Value() != QuestState::AwaitingForClaim) return;
    // The list lets go of it as soon as it is completed.
    const QuestPtr pinned = shared_from_this();
    Audio::PlaySound(SoundType::Achievement);
    reward.Grant(name);
    State.Set(QuestState::Completed);
    OnCompleted();
    if (launchScenarioAfterCompletion) LaunchScenario();
    QuestRewardClaimedEvent(Id()).AutoLog();
}

void Quest::LaunchScenario() const {
    if (const auto scenario = ECF::CreateWithEntityBuilder(scenarioConfig.id, Game::GameState().Temp())) {
        scenario->Initialize();
    }
}

} // namespace Project
