/*
 * Maps a city's location data to content fields and to the binary save. The read-only components
 * are filled from content nodes, while the saved ones write and read their fields by position.
 */
#include "world/locations/LocationComponents.h"

#include "core/serialization/Binary.h"
#include "engine/content/Fields.h"

namespace Project {

void LocationTypeComponent::Read(const Node& node) {
    node.ReadInto(locationType);
}

void LocationAvailability::Describe(Fields& fields) {
    fields("locationType", locationType);
    fields("locationInstance", locationInstance);
    fields("status", status);
    fields.Optional("blockingLocation", blockingLocation);
}

void LocationsAvailabilityComponent::Describe(Fields& fields) {
    fields("locationAvailabilities", locationAvailabilities);
}

void LocationAvailabilityComponent::SaveBinary(BinaryWriter& writer) const {
    // The order is the format: LoadBinary has to list the same fields in the same sequence.
    writer.Write(status, blockingLocation);
}

void LocationAvailabilityComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(status, blockingLocation);
}

void InstanceStateComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(level, equipTierIndex, durationTierIndex);
}

void InstanceStateComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(level, equipTierIndex, durationTierIndex);
    // Level 0 is valid, being the default of a new location; anything below it rejects the save.
    if (level < 0) throw SerializationError("A location's level is negative");
}

} // namespace Project
