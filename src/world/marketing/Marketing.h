#pragma once

#include "core/controllers/MainController.h"
#include "engine/reactive/Reactive.h"
#include "world/marketing/MarketingComponents.h"

namespace Project {

/// The campaign that is running; all empty when there is none.
struct ActiveCampaign {
    float Progress() const;

    CampaignType type = CampaignType::None;
    const Campaign* campaign = nullptr;
    std::shared_ptr<SimpleTimer> timer;
};

/// Sets how many guests come to the current city: its fame gives a flow, and a campaign multiplies it.
class Marketing final : public MainController {
public:
    void SetEntity(const EntityPtr& value) override;
    void Initialize() override;

    CampaignType ActiveCampaignType() const { return status->activeCampaignType; }
    bool IsAnyCampaignActive() const { return ActiveCampaignType() != CampaignType::None; }
    /// Null for `None`.
    const Campaign* GetCampaign(CampaignType type) const { return campaigns->GetCampaign(type); }
    BigNumber GetCampaignCost(CampaignType type) const;
    /// Does nothing if the player can't pay for it.
    void StartCampaign(CampaignType type);
    void StopCampaign();

    const BrandPrestige& CurrentPrestige() const { return prestige->prestige.at(status->brandPrestigeIndex); }
    /// From 1.
    int CurrentPrestigeLevel() const { return status->brandPrestigeIndex + 1; }
    int TotalPrestigeLevels() const { return prestige->TotalPrestigeGrades(); }
    bool IsLastPrestigeGrade() const { return CurrentPrestigeLevel() >= TotalPrestigeLevels(); }
    /// Zero at the last level.
    BigNumber NextPrestigeGradeCost() const;
    bool UpgradeBrandPrestige();

    Reactive<Project::ActiveCampaign> ActiveCampaign;
    /// Guests on foot, a minute.
    Reactive<float> PedestriansFlow;
    /// The same with the riders, each counted by what he pays.
    Reactive<float> TotalIncomeFlow;

private:
    void FinishInitialization() override;
    void DisableSendMessages() override;

    void CancelTimer();
    void AnnounceCampaign();
    void RecalculateGuestsFlow();

    std::shared_ptr<BrandPrestigeSettings> prestige;
    std::shared_ptr<MarketingCampaignsSettings> campaigns;
    std::shared_ptr<MarketingStatusComponent> status;
};

} // namespace Project
