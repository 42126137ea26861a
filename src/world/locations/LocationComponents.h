#pragma once

#include <vector>

#include "core/blueprints/EntityBuilder.h"
#include "world/locations/LocationType.h"

namespace Project {

/// The type of an archetype or of a location. A blueprint gives the type's name alone.
class LocationTypeComponent final : public ReadOnlyComponent {
public:
    void Read(const Node& node) override;

    LocationType locationType = LocationType::None;
};

/// A location that a city has, and how it starts.
struct LocationAvailability {
    void Describe(Fields& fields);

    LocationType locationType = LocationType::None;
    BlueprintRef locationInstance;
    LocationAvailabilityStatus status = LocationAvailabilityStatus::None;
    LocationType blockingLocation = LocationType::None;
};

/// All the locations of a city.
class LocationsAvailabilityComponent final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;

    std::vector<LocationAvailability> locationAvailabilities;
};

/// Whether a location is opened, for sale or still blocked.
class LocationAvailabilityComponent final : public SavedComponent {
public:
    LocationAvailabilityComponent() = default;
    explicit LocationAvailabilityComponent(const LocationAvailability& row)
        : status(row.status), blockingLocation(row.blockingLocation) {}

    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    LocationAvailabilityStatus status = LocationAvailabilityStatus::None;
    LocationType blockingLocation = LocationType::None;
};

/// What has been bought for a location in its city.
class InstanceStateComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    std::int32_t level = 0;
    std::int32_t equipTierIndex = 0;
    std::int32_t durationTierIndex = 0;
};

} // namespace Project
