#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/localization/LocalizableText.h"
#include "engine/content/Asset.h"
#include "visitors/heroes/SkillType.h"

namespace Engine {
class Sprite;
}

namespace Project {

/// Why a skill can't be trained now; `None` if it can.
NAMED_ENUM(SkillTrainingState, std::int32_t, None = 0, NoLocationInCity, NoLocationInGame, LocationNotOpened,
           LowLocationLevel, MaxLevelReached, SpecialSkill, NoTrainingsRemained);

/// The name and the icons of one skill.
struct SkillConfigInfo {
    void Describe(Fields& fields);
    std::vector<KeyValue> LocalizationKeyValue() const { return {skillName.LocalizationKeyValue()}; }

    SkillType skillType = SkillType::None;
    LocalizableText skillName;
    std::shared_ptr<Sprite> enabled;
    std::shared_ptr<Sprite> disabled;
};

/// How the screens show skills.
class SkillsConfig final : public Asset, public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    std::vector<KeyValue> LocalizationKeyValue() const override;

    // For `None` these give nothing.
    const SkillConfigInfo* GetConfigInfo(SkillType skillType) const;
    std::shared_ptr<Sprite> Enabled(SkillType skillType) const;
    std::shared_ptr<Sprite> Disabled(SkillType skillType) const;
    std::string SkillName(SkillType skillType) const;

    std::string GetMessage(SkillTrainingState reason) const;

    /// In the order of the skills' numbers, and then cunning.
    std::vector<SkillConfigInfo> skillsConfig;
    LocalizableText noLocation, lowLocationLevel, maxLevelReached, specialSkill, noTrainingsRemained, maxSpecialSkill;
};

} // namespace Project
