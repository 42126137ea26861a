#pragma once

#include "app/localization/LocalizableText.h"
#include "core/blueprints/EntityBuilder.h"
#include "core/time/Updatable.h"
#include "engine/reactive/Reactive.h"
#include "world/locations/LocationType.h"
#include "world/money/Reward.h"

namespace Project {

NAMED_ENUM(QuestState, std::int32_t, None = 0, Active, AwaitingForClaim, Completed);

/// A goal with a reward. A city lists its quests in content, and what is played is a fresh copy.
class Quest : public Asset,
              public IProgress,
              public ILocalizationKeysSource,
              public std::enable_shared_from_this<Quest> {
public:
    static constexpr auto LocationToken = "[location]";
    static constexpr auto AmountToken = "[amount]";

    void Describe(Fields& fields) override;
    std::vector<KeyValue> LocalizationKeyValue() const override;
    /// Tells whoever writes its texts which tokens they can use.
    virtual std::string_view TokenKeyHelper() const;

    /// What analytics knows it by: its name, less any remark in brackets.
    std::string Id() const;
    /// Its place in the city's list.
    int Index() const { return index; }
    std::string Header() const { return header.Localize(GetTokens()); }
    std::string Description() const { return description.Localize(GetTokens()); }
    const Project::Reward& Reward() const { return reward; }

    virtual LocationType GetLocationType() const { return LocationType::_01_Running; }
    virtual int GetAmount() const { return Cap(); }
    virtual int Cap() const = 0;
    /// It goes on past the cap until the quest is claimed.
    int CurrentProgress() const { return currentProgress; }
    float Progress() const override;

    void Activate(int place);
    /// For a goal that can't be followed and has to be looked up.
    virtual void Refresh() {}
    /// Pays the reward, if the goal has been reached.
    void Claim();
    /// Stops following the game.
    void Purge() { watching.Clear(); }

    Reactive<QuestState> State;

protected:
    virtual void InnerActivate() = 0;
    virtual void OnCompleted() { Purge(); }
    void SetCurrentProgress(int value);

    Lifetime watching;

private:
    Tokens GetTokens() const;
    void SetAwaitingForClaim();
    void LaunchScenario() const;

    std::string name;
    LocalizableText header;
    LocalizableText description;
    bool useToken = false;
    Project::Reward reward;
    bool launchScenarioAfterCompletion = false;
    BlueprintRef scenarioConfig;

    int index = 0;
    int currentProgress = 0;
};

using QuestPtr = std::shared_ptr<Quest>;

} // namespace Project
