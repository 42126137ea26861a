/*
 * Shows how far the brand's prestige has come and sells the next level. A click only asks
 * marketing for the upgrade, and the panel is redrawn by Refresh when the pedestrians' flow emits.
 * The nested flow indicator is shown and hidden together with the panel.
 */
#include "screens/facilities/MarketingScreen.h"

#include "app/Game.h"
#include "core/utilities/CanvasGroups.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/PriceButtons.h"
#include "presentation/widgets/ProgressBars.h"
#include "screens/facilities/Rates.h"
#include "screens/facilities/Units.h"
#include "world/marketing/Marketing.h"

namespace Project {

void BrandPrestigePanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("guestsFlowRate", guestsFlowRate);
    fields("prestigeProgress", prestigeProgress);
    fields("prestigeGrade", prestigeGrade);
    fields("priceButton", priceButton);
    fields("availableState", availableState);
    fields("finalState", finalState);
}

void BrandPrestigePanel::OnShow(const Context&, TransitionMode) {
    // Fetched before the subscriptions, as Refresh and the click handler work on it.
    marketing = Game::FindMarketing();
    guestsFlowRate->Show();
    marketing->PedestriansFlow.UntilPurge(*this).Subscribe([this] { Refresh(); });
    priceButton->OnClick().UntilPurge(*this).Subscribe([this] { marketing->UpgradeBrandPrestige(); });
}

void BrandPrestigePanel::OnHide(TransitionMode) {
    guestsFlowRate->Hide();
    priceButton->Hide();
    marketing = nullptr;
}

void BrandPrestigePanel::Refresh() {
    const bool isLast = marketing->IsLastPrestigeGrade();
    // The two states exclude each other, so the one that no longer applies is hidden before the
    // other is shown.
    Core::Hide(isLast ? *availableState : *finalState);
    Core::Show(isLast ? *finalState : *availableState);

    const int level = marketing->CurrentPrestigeLevel();
    const int total = marketing->TotalPrestigeLevels();
    // Level 4 of 16 gives 0.25. Without the cast, two whole numbers would divide to 0 until the
    // last level.
    prestigeProgress->SetValue(static_cast<float>(level) / total);
    prestigeGrade->Set(LevelOutOfText(level, total));
    priceButton->SetPrice(marketing->NextPrestigeGradeCost());
}

} // namespace Project
