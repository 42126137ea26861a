/*
 * Reads a hero's blueprint settings, and saves and loads its progress. The two meet in the hero's
 * level: Read makes sure that each cap table reaches the start level, and CapAt relies on the
 * table not being empty. Progress is a bare sequence of values, so SaveBinary and LoadBinary have
 * to keep the same order and types.
 */
#include "visitors/heroes/HeroComponents.h"

#include "core/serialization/Binary.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"

namespace Project {

void Skill::Describe(Fields& fields) {
    fields("skillType", skillType);
    fields.Optional("startValue", startValue);
    fields.Optional("caps", caps);
}

int Skill::CapAt(int level) const {
    // Levels count from 1 and indexes from 0. With caps 1, 2, 3, 4, 5, level 3 reads index 2 and
    // gives 3, level 0 is raised to 1 and gives 1, and level 9 is lowered to 5 and gives 5.
    return caps[std::clamp(level, 1, static_cast<int>(caps.size())) - 1];
}

void HeroSettingsComponent::Describe(Fields& fields) {
    fields("heroName", heroName);
    fields("possessiveName", possessiveName);
    fields("heroDescription", heroDescription);
    fields("portrait", portrait);
    fields.Optional("startLevel", startLevel);
    fields("primary", primary);
    fields("secondary", secondary);
    fields("auxiliary", auxiliary);
}

void HeroSettingsComponent::Read(const Node& node) {
    ReadOnlyComponent::Read(node);
    for (const Skill* skill : {&primary, &secondary, &auxiliary}) {
        // A start level of 3 with two caps fails. Even a start level of 0 needs one cap.
        if (std::ssize(skill->caps) < std::max(startLevel, 1)) node.Fail("each skill needs a cap for the start level");
    }
}

std::vector<KeyValue> HeroSettingsComponent::LocalizationKeyValue() const {
    return {heroName.LocalizationKeyValue(), possessiveName.LocalizationKeyValue(),
            heroDescription.LocalizationKeyValue()};
}

void HeroStatusComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(level);
    for (const SkillProgress* skill : {&primary, &secondary, &auxiliary}) writer.Write(skill->type, skill->value);
    writer.Write(IsTraining.Value(), currentTraining);
    writer.WriteIfExists(trainingTimer);
}

void HeroStatusComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(level);
    for (SkillProgress* skill : {&primary, &secondary, &auxiliary}) reader.Read(skill->type, skill->value);
    IsTraining.Set(reader.Read<bool>());
    reader.Read(currentTraining);
    reader.ReadIfExists(trainingTimer);
}

SkillProgress* HeroStatusComponent::Find(SkillType type) {
    for (SkillProgress* skill : {&primary, &secondary, &auxiliary}) {
        if (skill->type == type) return skill;
    }
    return nullptr;
}

} // namespace Project
