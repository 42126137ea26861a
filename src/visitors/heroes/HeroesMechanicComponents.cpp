/*
 * Names the blueprint fields of the heroes' mechanic and saves its progress as a plain sequence of
 * values, which LoadBinary has to read in the order and types that SaveBinary wrote.
 */
#include "visitors/heroes/HeroesMechanicComponents.h"

#include "core/serialization/Binary.h"
#include "engine/content/Fields.h"

namespace Project {

void HeroesMechanicSettings::Describe(Fields& fields) {
    // These three say when the heroes come: HeroesMechanic waits for the location to reach the
    // level, in this type of city or a later one.
    fields("city", city);
    fields("location", location);
    fields("level", level);
    fields.Optional("scenario", scenario);
    fields("heroes", heroes);
    fields.Optional("trainingDuration", trainingDuration);
    fields.Optional("speedUpCost", speedUpCost);
    fields.Optional("locationCapFactor", locationCapFactor);
    fields.Optional("freeDailyTrainings", freeDailyTrainings);
    fields.Optional("trainingsToAdd", trainingsToAdd);
    fields.Optional("forAdsDailyTries", forAdsDailyTries);
    fields.Optional("gemsCost", gemsCost);
}

void HeroesMechanicStatus::SaveBinary(BinaryWriter& writer) const {
    writer.Write(Enabled.Value(), TrainingsRemained.Value(), claimedForAdsToday);
    writer.WriteIfExists(resetTimer);
}

void HeroesMechanicStatus::LoadBinary(BinaryReader& reader) {
    Enabled.Set(reader.Read<bool>());
    TrainingsRemained.Set(reader.Read<std::int32_t>());
    reader.Read(claimedForAdsToday);
    reader.ReadIfExists(resetTimer);
}

} // namespace Project
