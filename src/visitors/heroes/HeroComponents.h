#pragma once

#include <vector>

#include "app/localization/LocalizableText.h"
#include "core/entities/Component.h"
#include "core/time/SimpleTimer.h"
#include "engine/content/Asset.h"
#include "engine/reactive/Reactive.h"
#include "visitors/heroes/SkillType.h"
#include "world/locations/LocationType.h"

namespace Engine {
class Sprite;
}

namespace Project {

namespace SkillsExtensions {

/// The special skill has no location and is never trained.
constexpr bool IsSpecial(SkillType type) {
    return type == SkillType::Cunning;
}

constexpr LocationType Location(SkillType type) {
    return IsSpecial(type) ? LocationType::None : static_cast<LocationType>(type);
}

} // namespace SkillsExtensions

/// One of a hero's three skills, as its blueprint gives it.
struct Skill {
    void Describe(Fields& fields);
    /// A level beyond the table has the last cap.
    int CapAt(int level) const;

    SkillType skillType = SkillType::None;
    int startValue = 0;
    /// One for each hero level.
    std::vector<int> caps{1, 2, 3, 4, 5};
};

/// Who a hero is, and what it can learn.
class HeroSettingsComponent final : public ReadOnlyComponent, public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    void Read(const Node& node) override;
    std::vector<KeyValue> LocalizationKeyValue() const override;

    LocalizableText heroName;
    LocalizableText possessiveName;
    LocalizableText heroDescription;
    AssetRef<Sprite> portrait;
    int startLevel = 1;
    Skill primary, secondary, auxiliary;
};

/// How far a hero has come in one skill.
struct SkillProgress {
    SkillType type = SkillType::None;
    std::int32_t value = 0;
};

/// What a hero has learned, and what it is learning now.
class HeroStatusComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    /// The first of the three that has the type, or null.
    SkillProgress* Find(SkillType type);

    std::int32_t level = 0;
    SkillProgress primary, secondary, auxiliary;
    Reactive<bool> IsTraining;
    SkillType currentTraining = SkillType::None;
    TimerPtr trainingTimer;
};

} // namespace Project
