#pragma once

#include "engine/base/Colour.h"
#include "presentation/ui/UIElement.h"
#include "screens/heroes/Forward.h"
#include "visitors/adventures/Adventure.h"

namespace Project {

/// One reward, as an icon and a line of text.
class RewardInfoPanel final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// With `teaserInfo`, what is promised rather than what is given.
    void SetReward(const AdventureReward& reward, bool teaserInfo);
    void Disable();

private:
    std::shared_ptr<RewardsConfig> rewardsConfig;
    Handle<Image> picture;
    Handle<Text> text;
};

/// Shows as many rewards as there are rows, and disables the rows that are left over.
void ShowRewards(const std::vector<Handle<RewardInfoPanel>>& rows, const std::vector<AdventureRewardPtr>& rewards,
                 bool teaserInfo);

/// The box on a card that lists the best that its adventure can bring. A tap reveals the last rows.
class RewardsInfoPanel final : public TypedUIElement<AdventurePtr> {
public:
    void Describe(Fields& fields) override;
    void SetState(bool expanded);

private:
    void OnStart() override;
    void OnShow(const AdventurePtr& adventure) override;

    Handle<Button> infoButton;
    Handle<Mask> mask;
    int expandedHeight = 175;
    int collapsedHeight = 118;
    std::vector<Handle<RewardInfoPanel>> rewardInfos;
    Handle<Image> background;
    Colour availableColor;
    Colour inProgressClaimColor;
};

} // namespace Project
