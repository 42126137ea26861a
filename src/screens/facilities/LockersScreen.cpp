/*
 * Sells the upgrades of the lockers room. The panel takes the room when it is shown and lets it go
 * when it is hidden. It does not subscribe to the room, so SetValues is called by hand, once on
 * showing and once after each click on the price button.
 */
#include "screens/facilities/LockersScreen.h"

#include "app/Game.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/PriceButtons.h"
#include "presentation/widgets/ProgressBars.h"
#include "screens/facilities/Units.h"
#include "world/lockers/LockersRoom.h"

namespace Project {

void LockersUpgradePanel::Describe(Fields& fields) {
    UiElementsRoot::Describe(fields);
    fields("progressBar", progressBar);
    fields("progressText", progressText);
    fields("priceButton", priceButton);
}

void LockersUpgradePanel::ShowSelf(const Context&, TransitionMode) {
    // SetValues and the click handler both use the room, so it is fetched first.
    lockersRoom = Game::FindLockersRoom();
    priceButton->OnClick().UntilPurge(*this).Subscribe([this] {
        lockersRoom->Upgrade();
        SetValues();
    });
    SetValues();
}

void LockersUpgradePanel::HideSelf(TransitionMode) {
    priceButton->Hide();
    lockersRoom = nullptr;
}

void LockersUpgradePanel::SetValues() {
    const int level = lockersRoom->CurrentUpgradeLevel();
    const int total = lockersRoom->MaxUpgradeLevel();
    progressText->Set(LevelOutOfText(level, total));
    // Level 3 of 12 fills the bar to 0.25, and the cast keeps the division from being a
    // whole-number one.
    progressBar->SetValue(static_cast<float>(level) / total);

    const bool isLast = lockersRoom->IsLastUpgrade();
    priceButton->SetBlocked(isLast);
    priceButton->Object().SetActive(!isLast);
    // The next cost is asked for only while there is a next upgrade.
    if (!isLast) priceButton->SetPrice(lockersRoom->GetNextUpgradeCost());
}

} // namespace Project
