/*
 * Looks up how a skill is shown and which text explains a training state. Content fills the
 * entries, and the sprite and name getters go through one lookup that turns a skill's number into
 * a place in the list, so the order of the entries matters more than the type stored in them. A
 * null from that lookup becomes an empty sprite or string.
 */
#include "visitors/heroes/SkillsConfig.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"

namespace Project {

void SkillConfigInfo::Describe(Fields& fields) {
    fields("skillType", skillType);
    fields("skillName", skillName);
    fields("enabled", enabled);
    fields("disabled", disabled);
}

void SkillsConfig::Describe(Fields& fields) {
    fields("skillsConfig", skillsConfig);
    fields("noLocation", noLocation);
    fields("lowLocationLevel", lowLocationLevel);
    fields("maxLevelReached", maxLevelReached);
    fields("specialSkill", specialSkill);
    fields("noTrainingsRemained", noTrainingsRemained);
    fields("maxSpecialSkill", maxSpecialSkill);
}

// Gathers the keys of the texts held directly and then of the skill names, so a new text member
// must also be added to this list to be reported.
std::vector<KeyValue> SkillsConfig::LocalizationKeyValue() const {
    std::vector<KeyValue> keys;
    for (const LocalizableText* text :
         {&noLocation, &lowLocationLevel, &maxLevelReached, &specialSkill, &noTrainingsRemained, &maxSpecialSkill}) {
        keys.push_back(text->LocalizationKeyValue());
    }
    for (const SkillConfigInfo& info : skillsConfig) keys.push_back(info.skillName.LocalizationKeyValue());
    return keys;
}

const SkillConfigInfo* SkillsConfig::GetConfigInfo(SkillType skillType) const {
    if (skillType == SkillType::None) return nullptr;
    // Numbers start at 1 and the list at 0, so running (1) reads entry 0. Cunning's 40 is no
    // position: with 11 entries it becomes 11 and reads entry 10, the last. A number beyond the
    // list makes `at` throw.
    const std::size_t number = skillType == SkillType::Cunning ? skillsConfig.size() : static_cast<int>(skillType);
    return &skillsConfig.at(number - 1);
}

std::shared_ptr<Sprite> SkillsConfig::Enabled(SkillType skillType) const {
    const SkillConfigInfo* info = GetConfigInfo(skillType);
    return info ? info->enabled : nullptr;
}

std::shared_ptr<Sprite> SkillsConfig::Disabled(SkillType skillType) const {
    const SkillConfigInfo* info = GetConfigInfo(skillType);
    return info ? info->disabled : nullptr;
}

std::string SkillsConfig::SkillName(SkillType skillType) const {
    const SkillConfigInfo* info = GetConfigInfo(skillType);
    return info ? info->skillName.Localize() : "";
}

std::string SkillsConfig::GetMessage(SkillTrainingState reason) const {
    using enum SkillTrainingState;
    switch (reason) {
        case None:
        case NoLocationInCity:
        case NoLocationInGame:
        case LocationNotOpened: return noLocation.Localize();
        case LowLocationLevel: return lowLocationLevel.Localize();
        case MaxLevelReached: return maxLevelReached.Localize();
        case SpecialSkill: return specialSkill.Localize();
        case NoTrainingsRemained: return noTrainingsRemained.Localize();
    }
    return "";
}

} // namespace Project
