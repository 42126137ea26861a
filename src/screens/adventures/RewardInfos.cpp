/*
 * Fills the reward rows on adventure cards and runs the box that opens and closes over them.
 * `ShowRewards` pairs rows with rewards by position, and `RewardsInfoPanel` calls it with the
 * teaser texts each time it is shown.
 */
#include "screens/adventures/RewardInfos.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "visitors/adventures/AdventureRewards.h"

namespace Project {

void RewardInfoPanel::Describe(Fields& fields) {
    fields("rewardsConfig", rewardsConfig);
    fields("picture", picture);
    fields("text", text);
}

void RewardInfoPanel::SetReward(const AdventureReward& reward, bool teaserInfo) {
    picture->SetSprite(rewardsConfig->GetSprite(reward));
    text->Set(teaserInfo ? reward.TeaserInfo() : reward.ActualInfo());
    // Undoes an earlier `Disable`, since rows are reused between adventures.
    Object().SetActive(true);
}

void RewardInfoPanel::Disable() {
    Object().SetActive(false);
}

void ShowRewards(const std::vector<Handle<RewardInfoPanel>>& rows, const std::vector<AdventureRewardPtr>& rewards,
                 bool teaserInfo) {
    // Three rows and five rewards show the first three; three rows and two rewards disable the
    // third.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i < rewards.size()) {
            rows[i]->SetReward(*rewards[i], teaserInfo);
        } else {
            rows[i]->Disable();
        }
    }
}

void RewardsInfoPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("infoButton", infoButton);
    fields("mask", mask);
    fields.Optional("expandedHeight", expandedHeight);
    fields.Optional("collapsedHeight", collapsedHeight);
    fields("rewardInfos", rewardInfos);
    fields("background", background);
    fields("availableColor", availableColor);
    fields("inProgressClaimColor", inProgressClaimColor);
}

// `showGraphic` doubles as the record of whether the box is open: the tap handler reads it back to
// choose the opposite state, so height and flag must change together.
void RewardsInfoPanel::SetState(bool expanded) {
    mask->Transform().SetSize(Axis::Vertical, static_cast<float>(expanded ? expandedHeight : collapsedHeight));
    mask->showGraphic = expanded;
}

void RewardsInfoPanel::OnStart() {
    infoButton->Clicked.Subscribe([this] { SetState(!mask->showGraphic); }).AddTo(*this);
}

// Status and rewards are read once, so a later change appears only at the next show. The last call
// closes a box left open before.
void RewardsInfoPanel::OnShow(const AdventurePtr& adventure) {
    const bool available = adventure->Status().Value() == AdventureStatus::Available;
    background->SetColour(available ? availableColor : inProgressClaimColor);
    ShowRewards(rewardInfos, adventure->GetBestRewards(), true);
    SetState(false);
}

} // namespace Project
