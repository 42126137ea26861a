/*
 * Turns the city's prestige level and its running campaign into a flow of guests. `status` holds
 * what is saved and the reactive fields are worked out from it, so a change goes to `status` first
 * and is published afterwards. Starting or stopping a campaign needs both AnnounceCampaign and
 * RecalculateGuestsFlow, while a prestige upgrade needs only the second.
 */
#include "world/marketing/Marketing.h"

#include "app/Game.h"
#include "app/analytics/WorldEvents.h"
#include "core/time/TimeSystem.h"
#include "visitors/riders/Stable.h"
#include "world/cities/City.h"
#include "world/cities/IncomeController.h"
#include "world/money/MoneyController.h"

namespace Project {

float ActiveCampaign::Progress() const {
    return timer ? timer->Progress() : 0;
}

void Marketing::SetEntity(const EntityPtr& value) {
    MainController::SetEntity(value);
    prestige = entity->Require<BrandPrestigeSettings>();
    campaigns = entity->Require<MarketingCampaignsSettings>();
    status = entity->GetOrAdd<MarketingStatusComponent>();
    // The table may have been longer when the game was saved.
    status->brandPrestigeIndex = std::clamp(status->brandPrestigeIndex, 0, TotalPrestigeLevels() - 1);
}

void Marketing::Initialize() {
    MainController::Initialize();
    PublishInitialized();
}

void Marketing::FinishInitialization() {
    AnnounceCampaign();
    Game::Stable().RidersFlow.Subscribe([this] { RecalculateGuestsFlow(); }).AddTo(*this);

    if (!IsAnyCampaignActive()) return;
    // Without a running timer the campaign would never end.
    if (!status->timer || !status->timer->IsActive()) return StopCampaign();
    // A callback can't be saved with a timer, so a loaded timer is given it again here.
    status->timer->AddTo(*this)->Restart([this] { StopCampaign(); });
}

void Marketing::DisableSendMessages() {
    // The callback holds `this`, so it must not run once this controller is gone. Unlike
    // StopCampaign, this leaves the campaign in `status`.
    CancelTimer();
    MainController::DisableSendMessages();
}

BigNumber Marketing::GetCampaignCost(CampaignType type) const {
    const Campaign* campaign = GetCampaign(type);
    // With an income of 200 a minute and a factor of 5 the campaign costs 1000, so prices grow
    // with the city.
    return campaign ? Game::City().IncomeController()->TotalIncomePerMinute() * campaign->priceFactorCost : BigNumber();
}

void Marketing::StartCampaign(CampaignType type) {
    const Campaign* campaign = GetCampaign(type);
    const BigNumber cost = GetCampaignCost(type);
    // `None` has no campaign and a cost of zero, so the null check comes before the payment.
    if (!campaign || !Game::MoneyController().TrySpendMoney(cost)) return;
    StartMarketingCampaignEvent(type, campaign->DurationInSeconds(), cost).AutoLog();

    // A campaign that is still running gets replaced. Its timer has to go first, or it would stop
    // the new campaign when the old one was due to end.
    CancelTimer();
    const auto duration = TimeSpan::FromSeconds(campaign->DurationInSeconds());
    status->activeCampaignType = type;
    status->timer = TimeSystem::Session().AddTimer(duration, [this] { StopCampaign(); })->AddTo(*this);
    AnnounceCampaign();
    RecalculateGuestsFlow();
}

void Marketing::StopCampaign() {
    CancelTimer();
    status->activeCampaignType = CampaignType::None;
    status->timer = nullptr;
    AnnounceCampaign();
    RecalculateGuestsFlow();
}

BigNumber Marketing::NextPrestigeGradeCost() const {
    return IsLastPrestigeGrade() ? BigNumber() : prestige->prestige[status->brandPrestigeIndex + 1].price;
}

bool Marketing::UpgradeBrandPrestige() {
    const BigNumber cost = NextPrestigeGradeCost();
    // The last level reports a cost of zero, so it is ruled out before paying; going on would push
    // the index past the table.
    if (IsLastPrestigeGrade() || !Game::MoneyController().TrySpendMoney(cost)) return false;
    ++status->brandPrestigeIndex;
    RecalculateGuestsFlow();
    UpgradeBrandPrestigeEvent(status->brandPrestigeIndex, cost).AutoLog();
    return true;
}

void Marketing::CancelTimer() {
    if (status->timer && status->timer->IsActive()) status->timer->Cancel();
}

void Marketing::AnnounceCampaign() {
    ActiveCampaign.Set({ActiveCampaignType(), GetCampaign(ActiveCampaignType()), status->timer});
}

void Marketing::RecalculateGuestsFlow() {
    const Campaign* campaign = GetCampaign(ActiveCampaignType());
    // With 10 guests a minute and a factor of 1.5, 15 come on foot, and riders worth 4 bring the
    // total to 19. `PedestriansFlow` is set first because the total reads it.
    PedestriansFlow.Set((campaign ? campaign->guestsFactor : 1) * CurrentPrestige().guestsPerMinute);
    TotalIncomeFlow.Set(PedestriansFlow.Value() + Game::Stable().RidersIncomeFlow());
}

} // namespace Project
