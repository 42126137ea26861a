/*
 * Reads a city's type and settings from content, and writes and reads its saved status. The status
 * alone changes in play; City keeps it up to date.
 */
#include "world/cities/CityComponents.h"

#include "core/serialization/Binary.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"

namespace Project {

// The node itself is the value, so there is no field name to look up.
void CityTypeComponent::Read(const Node& node) {
    node.ReadInto(cityType);
}

void CityStatusComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(cityStatus, everLoaded);
}

// Both values must come back in the order in which SaveBinary writes them.
void CityStatusComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(cityStatus, everLoaded);
}

// Texts, pictures and the scene are named without Optional; the numbers under Optional have their
// defaults in the header, such as 150 seconds for a workout.
void CitySettingsComponent::Describe(Fields& fields) {
    fields("cityName", cityName);
    fields("cityDescription", cityDescription);
    fields("cityAsset", cityAsset);
    fields("cityPicture", cityPicture);
    fields("ithacaName", ithacaName);
    fields("ithacaDescription", ithacaDescription);
    fields("ithacaPicture", ithacaPicture);
    fields.Optional("purchaseCost", purchaseCost);
    fields.Optional("incomeFactor", incomeFactor);
    fields.Optional("relativeIncomeFactor", relativeIncomeFactor);
    fields.Optional("workoutTime", workoutTime);
    fields.Optional("overhead", overhead);
    fields.Optional("pathTime", pathTime);
    fields.Optional("maxQueue", maxQueue);
    fields.Optional("relocationScenario", relocationScenario);
}

std::vector<KeyValue> CitySettingsComponent::LocalizationKeyValue() const {
    return {cityName.LocalizationKeyValue(), cityDescription.LocalizationKeyValue(), ithacaName.LocalizationKeyValue(),
            ithacaDescription.LocalizationKeyValue()};
}

} // namespace Project
