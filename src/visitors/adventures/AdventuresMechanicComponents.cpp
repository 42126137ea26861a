/*
 * Holds the settings of the adventure mechanic and its saved state: the unlocking, the ids of
 * active adventures and the best rank reached in each. Saving and loading are written as pairs
 * that must keep the same fields, order and count width, or later data would be misread. The
 * records are looked up by blueprint id, while active adventures go by entity id.
 */
#include "visitors/adventures/AdventuresMechanicComponents.h"

#include "core/serialization/Binary.h"
#include "engine/content/Fields.h"

namespace Project {

void AdventuresMechanicSettings::Describe(Fields& fields) {
    fields("odysseus", odysseus);
    fields("skillType", skillType);
    fields.Optional("skillValue", skillValue);
    fields.Optional("scenario", scenario);
    fields("adventures", adventures);
}

void AdventuresStatusComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(Enabled.Value());
    writer.WriteList(activeAdventures, CountWidth::Int32);
}

void AdventuresStatusComponent::LoadBinary(BinaryReader& reader) {
    Enabled.Set(reader.Read<bool>());
    reader.ReadList(activeAdventures, CountWidth::Int32);
}

bool AdventuresStatusComponent::IsTracked(EntityId adventure) const {
    return std::ranges::count(activeAdventures, adventure) > 0;
}

void AdventuresStatusComponent::Track(EntityId adventure) {
    // The check lets adventures restored from a save be tracked again without doubling their ids.
    if (!IsTracked(adventure)) activeAdventures.push_back(adventure);
}

void AdventureStatistics::SaveBinary(BinaryWriter& writer) const {
    writer.Write(id, offered, bestRank);
}

void AdventureStatistics::LoadBinary(BinaryReader& reader) {
    reader.Read(id, offered, bestRank);
}

void AdventuresStatisticsComponent::SaveBinary(BinaryWriter& writer) const {
    writer.WriteList(statistics, CountWidth::Int32);
}

void AdventuresStatisticsComponent::LoadBinary(BinaryReader& reader) {
    reader.ReadList(statistics, CountWidth::Int32);
}

bool AdventuresStatisticsComponent::IsCompleted(std::string_view id, RewardRank rank) const {
    const auto record = std::ranges::find(statistics, id, &AdventureStatistics::id);
    // Smaller ranks are better: a best of Silver (1) satisfies a request for Bronze (2), but not
    // for Gold (0). An adventure without a record is not completed.
    return record != statistics.end() && record->bestRank <= rank;
}

void AdventuresStatisticsComponent::LogCompleted(const std::string& id, RewardRank rank) {
    const auto record = std::ranges::find(statistics, id, &AdventureStatistics::id);
    if (record == statistics.end()) return statistics.push_back({.id = id, .bestRank = rank});
    // The minimum keeps the better rank: Silver (1) followed by Bronze (2) stays Silver.
    record->bestRank = std::min(record->bestRank, rank);
}

} // namespace Project
