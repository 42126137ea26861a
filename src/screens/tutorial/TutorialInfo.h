#pragma once

#include "app/localization/LocalizableText.h"
#include "engine/base/Enum.h"

namespace Project {

/// What a message does to the portrait.
NAMED_ENUM(SpeakerMode, std::int32_t, None = 0, CurrentSpeaker, NewSpeaker, NoSpeaker);

/// Who speaks, and in what mood.
NAMED_ENUM(Character, std::int32_t, None = 0, OdysseusNeutral = 100, OdysseusConfused = 101, OdysseusSatisfied = 102,
           MenelausNeutral = 150, MenelausSatisfied = 151, OracleNeutral = 200, OracleProphecy = 201,
           SpartanNeutral = 300, SpartanAngry = 301, DedalusInspired = 400, DedalusAgitated = 401,
           WomanWithNoMouth = 404, PereklidaNeutral = 500, PereklidaAngry = 501, PoseidonNormal = 600,
           PoseidonDemanding = 601, PenelopeNormal = 700, PenelopePsycho = 701, LambNeutral = 50100, LambDumb = 50101,
           DogNeutral = 50200);

/// One message of a dialogue.
struct TutorialInfo {
    static constexpr auto CityFactor = "[cityFactor]";
    static constexpr auto RelocationCost = "[relocationCost]";

    void Describe(Fields& fields);
    /// Localized, with the two tokens filled in for the current city.
    std::string GetText() const;

    SpeakerMode speakerMode = SpeakerMode::CurrentSpeaker;
    Character character = Character::None;
    LocalizableText localizableText;
    bool showBackground = true;
};

} // namespace Project
