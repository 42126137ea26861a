/*
 * Sells a location's coach and research for gems. Both panels take the location from the context
 * but keep only its archetype, which holds the settings and makes the purchase. A click redraws
 * the panel only when the purchase succeeds, through the same method that fills it on showing.
 * Both end in SetOffer, which swaps the button for the final state.
 */
#include "screens/facilities/PermanentPanels.h"

#include <fmt/format.h>

#include "core/utilities/Strings.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/PaymentButtons.h"
#include "screens/facilities/LocationElement.h"
#include "world/locations/LocationArchetype.h"
#include "world/locations/LocationInstance.h"

namespace Project {

namespace {

// Switches between an offer and its sold-out state. The price is ignored once sold out, so callers
// may pass whatever the grade holds.
void SetOffer(GemsButton& button, SceneObject& finalState, bool isSoldOut, int price) {
    if (isSoldOut) {
        button.Hide();
    } else {
        button.SetGems(price);
    }
    button.Object().SetActive(!isSoldOut);
    finalState.SetActive(isSoldOut);
}

} // namespace

void CoachPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("headerText", headerText);
    fields("descriptionText", descriptionText);
    fields("coachPicture", coachPicture);
    fields("gemsButton", gemsButton);
    fields("finalState", finalState);
}

void CoachPanel::OnShow(const Context& context, TransitionMode) {
    // Must come before SetCoach, which reads the archetype.
    archetype = context.Require<LocationPtr>()->Archetype();
    const auto& settings = archetype->Settings();
    headerText->Set(settings.coachHeader.Localize());
    descriptionText->Set(settings.coachDescription.Localize());
    // Loaded at each showing and purged in OnHide, so the two calls belong together.
    coachPicture.Load(settings.coachAsset, true);
    gemsButton->OnClick().UntilPurge(*this).Subscribe([this] {
        // A purchase that fails returns false and leaves the offer as it was.
        if (archetype->BuyCoach()) SetCoach();
    });
    SetCoach();
}

void CoachPanel::OnHide(TransitionMode) {
    coachPicture.Purge();
    gemsButton->Hide();
    archetype = nullptr;
}

void CoachPanel::SetCoach() {
    SetOffer(*gemsButton, *finalState, archetype->HasCoach(), archetype->Settings().coachCost);
}

void ResearchPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("bonusText", bonusText);
    fields("descriptionText", descriptionText);
    fields("locationPicture", locationPicture);
    fields("locationLevel", locationLevel);
    fields("gemsButton", gemsButton);
    fields("finalState", finalState);
}

void ResearchPanel::OnShow(const Context& context, TransitionMode) {
    archetype = context.Require<LocationPtr>()->Archetype();
    descriptionText->Set(archetype->Settings().researchDescription.Localize());
    locationPicture->SetSprite(archetype->Settings().locationPicture145x145.Load());
    gemsButton->OnClick().UntilPurge(*this).Subscribe([this] {
        if (archetype->UpgradeResearch()) SetResearch();
    });
    SetResearch();
}

void ResearchPanel::OnHide(TransitionMode) {
    gemsButton->Hide();
    archetype = nullptr;
}

void ResearchPanel::SetResearch() {
    const ResearchGrade& grade = archetype->ResearchGrade.Value();
    locationLevel->Set(RomanNumbers::ToRoman(grade.tierIndex + 1));
    // With 10 percent now and 25 next, the text is "+10% >> +25%". The last grade has no next
    // value, so it shows its own percentage alone.
    bonusText->Set(grade.isFinal
                       ? fmt::format("+{}%", grade.currentResearchPercentage)
                       : fmt::format("+{}% >> +{}%", grade.currentResearchPercentage, grade.nextResearchPercentage));
    SetOffer(*gemsButton, *finalState, grade.isFinal, grade.cost);
}

} // namespace Project
