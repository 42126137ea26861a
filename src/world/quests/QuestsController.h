#pragma once

#include "core/controllers/MainController.h"
#include "core/entities/Component.h"
#include "world/cities/Facility.h"
#include "world/quests/Quest.h"

namespace Project {

class CollectFoodsTentIncome;

/// A city's quests in their order. Saves refer to them by place, so new ones go at the end.
class QuestsComponent final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;

    std::vector<QuestPtr> quests;
};

/// Which of the current city's quests have been claimed.
class QuestsStatusComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    std::vector<std::int32_t> claimedIndexes;
};

/// The progress of tent quests, which can't be read back from the game. A quest's id is the amount that it asks for.
class QuestFoodsTentStatusComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    /// The place of an id in both lists, or their size.
    std::ptrdiff_t PlaceOf(std::int32_t questId) const;

    std::vector<std::int32_t> questIds;
    std::vector<std::int32_t> progresses;
};

/// Keeps up to three of the current city's quests active, and fills the slot of each that is claimed.
class QuestsController final : public MainController, public IMechanic {
public:
    static constexpr int Slots = 3;

    void SetEntity(const EntityPtr& value) override;
    void Initialize() override;
    void Enable();

    const std::vector<QuestPtr>& Quests() const { return quests; }

    int GetProgressForFoodsTent(const CollectFoodsTentIncome& quest) const;
    void SetProgress(const CollectFoodsTentIncome& quest, int value);
    void PurgeProgress(const CollectFoodsTentIncome& quest);

    // The slot of a claimed quest, once the list has changed.
    Subject<int> QuestReplaced;
    Subject<int> QuestRemoved;
    Reactive<bool> HasQuestsForClaim;

private:
    void DisableSendMessages() override;
    /// Null when the city has no more.
    QuestPtr ActivateNextQuest();
    void OnQuestCompleted(const Quest& quest);

    std::shared_ptr<QuestsStatusComponent> status;
    std::shared_ptr<QuestFoodsTentStatusComponent> foodTentsQuestStatus;
    std::shared_ptr<QuestsComponent> questsComponent;
    std::vector<QuestPtr> quests;
    std::vector<int> unclaimedQuests;
    std::size_t nextIndex = 0;
};

} // namespace Project
