/*
 * Shows the current quests, one panel per slot, with panel i standing for entry i of the
 * controller's list. A panel draws its quest and wires the button that fits its state: one claims
 * the reward, the other leads to the Earnings screen. A claim redraws nothing by itself; the
 * screen listens for replaced and removed quests and shows the affected slots again. When the list
 * is empty, the final panel takes the place of the quests.
 */
#include "screens/mechanics/QuestsScreen.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "app/session/SessionState.h"
#include "core/states/SequenceSSM.h"
#include "core/states/WaitStates.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/ui/UiStates.h"
#include "presentation/widgets/Glyphs.h"
#include "world/quests/QuestKinds.h"
#include "world/quests/QuestsController.h"

namespace Project {
namespace {

constexpr float SecondsBetweenScreens = 0.4f;

void GoToEarnings() {
    // The steps run in order: Quests closes, a pause follows, and the check comes after the pause,
    // so that it judges the game as it is just before Earnings opens.
    SequenceSSM::CreateAndRun({
        State<HideUiState>(UiElementType::Quests),
        State<WaitState>(SecondsBetweenScreens),
        State<CheckInGame>(),
        State<ShowUiElements>(UiElementType::Earnings),
    });
}

std::string RewardText(const Reward& reward) {
    return reward.currency == Currency::Gems ? fmt::format("{}{}", Glyphs::GemBig, reward.gems)
                                             : reward.coins.ShortNameWithBigCoin();
}

} // namespace

void QuestPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("statusImage", statusImage);
    fields("activeSprite", activeSprite);
    fields("completedSprite", completedSprite);
    fields("statusBackImage", statusBackImage);
    fields("activeBackSprite", activeBackSprite);
    fields("completedBackSprite", completedBackSprite);
    fields("progressText", progressText);
    fields("progressFront", progressFront);
    fields("header", header);
    fields("description", description);
    fields("reward", reward);
    fields("claimButton", claimButton);
    fields("specialButton", specialButton);
    fields.Optional("nextShowDelay", nextShowDelay);
}

bool QuestPanel::CanShow(const Context& context) const {
    // OnShow requires a quest in its context, so a context without one is turned down here.
    return context.Is<QuestPtr>();
}

void QuestPanel::OnShow(const Context& context, TransitionMode mode) {
    const auto quest = context.Require<QuestPtr>();
    // A fill still waiting from an earlier show would otherwise overwrite this quest with the
    // older one.
    delayedFill.Dispose();
    if (mode == TransitionMode::OpenOrClose) Fill(quest);
    // On Next the panel keeps its previous contents until nextShowDelay has passed, and only then
    // takes on the new quest.
    if (mode == TransitionMode::Next) {
        delayedFill = Frame::AfterSeconds(nextShowDelay, [this, quest] { Fill(quest); }).AddTo(*this);
    }
}

void QuestPanel::Fill(const QuestPtr& quest) {
    // Refreshed first, because the state, progress and texts below are all read from the quest.
    quest->Refresh();
    // Relies on the order of QuestState: AwaitingForClaim and the states after it count as done.
    const bool isDone = quest->State.Value() >= QuestState::AwaitingForClaim;
    statusImage->SetSprite(isDone ? completedSprite : activeSprite);
    statusBackImage->SetSprite(isDone ? completedBackSprite : activeBackSprite);
    progressText->Set(fmt::format("{}/{}", quest->CurrentProgress(), quest->Cap()));
    progressFront->SetFillAmount(quest->Progress());
    header->Set(quest->Header());
    description->Set(quest->Description());
    reward->Set(RewardText(quest->Reward()));
    SetUpButtons(quest);
}

void QuestPanel::SetUpButtons(const QuestPtr& quest) {
    // Equality here, unlike the check in Fill: a state past AwaitingForClaim still looks done but
    // can't be claimed again.
    const bool canClaim = quest->State.Value() == QuestState::AwaitingForClaim;
    // Only a location purchase that can't be claimed swaps the claim button for the special one.
    // Other quests keep the claim button in view, greyed out until the reward is ready.
    const bool leadsOn = !canClaim && std::dynamic_pointer_cast<PurchaseLocation>(quest);
    claimButton->SetInteractable(canClaim);
    claimButton->Object().SetActive(!leadsOn);
    specialButton->Object().SetActive(leadsOn);
    // First() lets a single click through, so a quick double tap claims once. The quest is
    // captured by value, which keeps it alive until then.
    if (canClaim) claimButton->Clicked.First().UntilPurge(*this).Subscribe([quest] { quest->Claim(); });
    if (leadsOn) specialButton->Clicked.First().UntilPurge(*this).Subscribe([] { GoToEarnings(); });
}

void QuestsScreen::Describe(Fields& fields) {
    GenericUIScreen::Describe(fields);
    fields("questsPanel", questsPanel);
    fields("finalPanel", finalPanel);
    fields("questPanels", questPanels);
}

void QuestsScreen::ShowSelf(const Context&, TransitionMode) {
    QuestsController& controller = Game::QuestsController();
    controller.QuestReplaced.UntilPurge(*this).Subscribe([this](int slot) { ShowSlot(slot, TransitionMode::Next); });
    // The quests behind a removed one move up. If slot 1 of three goes, panel 1 changes over to
    // the former third quest, and panel 2, now without a quest, is hidden. The second call also
    // brings up the final panel when the last quest is gone.
    controller.QuestRemoved.UntilPurge(*this).Subscribe([this](int slot) {
        ShowSlot(slot, TransitionMode::Next);
        ShowSlotsFrom(slot + 1);
    });
    ShowSlotsFrom(0);
}

void QuestsScreen::HideSelf(TransitionMode mode) {
    questsPanel->Hide(mode);
    finalPanel->Hide(mode);
    for (const auto& panel : questPanels) panel->Hide(mode);
}

void QuestsScreen::ShowSlot(int slot, TransitionMode mode) {
    // Quests beyond the number of panels are not shown.
    if (slot >= std::ssize(questPanels)) return;
    const auto& quests = Game::QuestsController().Quests();
    // Hidden first in either case, so a slot that no longer has a quest simply stays hidden.
    questPanels[slot]->Hide(mode);
    if (slot < std::ssize(quests)) questPanels[slot]->Show(quests[slot], mode);
}

void QuestsScreen::ShowSlotsFrom(int first) {
    // Chooses between the two panels before any slot is filled, so the slots are shown with the
    // right one already in place.
    const bool isAnyLeft = !Game::QuestsController().Quests().empty();
    (isAnyLeft ? finalPanel : questsPanel)->Hide();
    (isAnyLeft ? questsPanel : finalPanel)->Show();
    for (int slot = first; slot < std::ssize(questPanels); ++slot) ShowSlot(slot, TransitionMode::OpenOrClose);
}

} // namespace Project
