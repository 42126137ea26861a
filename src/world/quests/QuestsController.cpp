/*
 * Deals out a city's quests from content into a few active slots and records which have been
 * claimed. Enable works out the unclaimed places and fills the slots, and from then on each
 * quest's State drives the rest: a claim stores its index, and the slot gets the next quest or is
 * removed. SetEntity must run before Enable, which reads the saved status. The controller also
 * stores the counts of tent quests, which those quests read and write themselves.
 */
#include "world/quests/QuestsController.h"

#include "app/Game.h"
#include "core/serialization/Binary.h"
#include "core/utilities/CloneCreator.h"
#include "engine/content/Fields.h"
#include "world/cities/City.h"
#include "world/quests/QuestKinds.h"

namespace Project {

void QuestsComponent::Describe(Fields& fields) {
    fields("quests", quests);
}

void QuestsStatusComponent::SaveBinary(BinaryWriter& writer) const {
    writer.WriteList(claimedIndexes, CountWidth::Int32);
}

void QuestsStatusComponent::LoadBinary(BinaryReader& reader) {
    reader.ReadList(claimedIndexes, CountWidth::Int32);
}

void QuestFoodsTentStatusComponent::SaveBinary(BinaryWriter& writer) const {
    writer.WriteList(questIds, CountWidth::Int32);
    writer.WriteList(progresses, CountWidth::Int32);
}

void QuestFoodsTentStatusComponent::LoadBinary(BinaryReader& reader) {
    reader.ReadList(questIds, CountWidth::Int32);
    reader.ReadList(progresses, CountWidth::Int32);
    // The two lists are parallel, with one place for an id and its count. Lists of different
    // lengths can't be paired up, so the load fails.
    if (questIds.size() != progresses.size()) throw SerializationError("The tent quests don't match their progress");
}

std::ptrdiff_t QuestFoodsTentStatusComponent::PlaceOf(std::int32_t questId) const {
    return std::ranges::find(questIds, questId) - questIds.begin();
}

void QuestsController::SetEntity(const EntityPtr& value) {
    MainController::SetEntity(value);
    status = entity->GetOrAdd<QuestsStatusComponent>();
    foodTentsQuestStatus = entity->GetOrAdd<QuestFoodsTentStatusComponent>();
}

void QuestsController::Initialize() {
    MainController::Initialize();
    PublishInitialized();
}

void QuestsController::DisableSendMessages() {
    // The quests follow the game through their own `watching`, not through this controller, so
    // each has to be stopped here.
    for (const QuestPtr& quest : quests) quest->Purge();
    MainController::DisableSendMessages();
}

void QuestsController::Enable() {
    questsComponent = Game::City().GetEntity().Require<QuestsComponent>();
    // Claims are stored in the order they were made, while binary_search needs them ascending.
    // With five quests and claims 2, 0 this gives 0, 2, which leaves 1, 3 and 4 unclaimed.
    std::ranges::sort(status->claimedIndexes);
    for (int index = 0; index < std::ssize(questsComponent->quests); ++index) {
        if (!std::ranges::binary_search(status->claimedIndexes, index)) unclaimedQuests.push_back(index);
    }
    for (int slot = 0; slot < Slots; ++slot) {
        if (QuestPtr quest = ActivateNextQuest()) quests.push_back(std::move(quest));
    }
}

QuestPtr QuestsController::ActivateNextQuest() {
    if (nextIndex >= unclaimedQuests.size()) return nullptr;
    // The cursor only moves forward, so a place in the list is dealt out once, whether or not its
    // quest is claimed.
    const int index = unclaimedQuests[nextIndex++];
    // Progress and state go into the clone, which leaves the quest in the city's content as it
    // was.
    const auto quest = std::static_pointer_cast<Quest>(CloneCreator::DeepClonesObject(*questsComponent->quests[index]));
    quest->Activate(index);
    quest->State
        .Subscribe([this, watched = quest.get()](QuestState state) {
            if (state == QuestState::AwaitingForClaim) HasQuestsForClaim.Set(true);
            if (state == QuestState::Completed) OnQuestCompleted(*watched);
        })
        .AddTo(*this);
    return quest;
}

void QuestsController::OnQuestCompleted(const Quest& quest) {
    const auto slot = std::ranges::find(quests, &quest, &QuestPtr::get);
    if (slot != quests.end()) {
        // Taken before the list changes, since erasing invalidates the iterator.
        const int position = static_cast<int>(slot - quests.begin());
        status->claimedIndexes.push_back(quest.Index());
        if (QuestPtr next = ActivateNextQuest()) {
            *slot = std::move(next);
            QuestReplaced.Emit(position);
        } else {
            // Later quests move down by one: after a removal at 0, those at 1 and 2 are at 0 and
            // 1. The position sent is the one from before the removal.
            quests.erase(slot);
            QuestRemoved.Emit(position);
        }
    }
    // Counted afresh, because another quest may still be waiting for its claim after this one has
    // gone.
    HasQuestsForClaim.Set(std::ranges::any_of(
        quests, [](const QuestPtr& each) { return each->State.Value() == QuestState::AwaitingForClaim; }));
}

int QuestsController::GetProgressForFoodsTent(const CollectFoodsTentIncome& quest) const {
    const auto& store = *foodTentsQuestStatus;
    const auto place = store.PlaceOf(quest.Cap());
    // A place equal to the size means that nothing is stored yet, which counts as no progress.
    return place < std::ssize(store.progresses) ? store.progresses[place] : 0;
}

void QuestsController::SetProgress(const CollectFoodsTentIncome& quest, int value) {
    auto& store = *foodTentsQuestStatus;
    if (const auto place = store.PlaceOf(quest.Cap()); place < std::ssize(store.progresses)) {
        store.progresses[place] = value;
    } else {
        store.questIds.push_back(quest.Cap());
        store.progresses.push_back(value);
    }
}

void QuestsController::PurgeProgress(const CollectFoodsTentIncome& quest) {
    auto& store = *foodTentsQuestStatus;
    const auto place = store.PlaceOf(quest.Cap());
    if (place == std::ssize(store.questIds)) return;
    // Both lists lose the same place, or the later ids would be paired with the wrong counts.
    store.questIds.erase(store.questIds.begin() + place);
    store.progresses.erase(store.progresses.begin() + place);
}

} // namespace Project
