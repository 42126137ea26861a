#pragma once

#include "core/controllers/MainController.h"
#include "engine/reactive/Reactive.h"
#include "visitors/riders/StableComponents.h"
#include "world/cities/Facility.h"

namespace Project {

class StableBehaviour;

/// The mechanic behind riders, one for the whole realm: a grade bought with gems and a campaign fed with videos.
class Stable final : public MainController, public IMechanic, public IPrepareToCityUnload {
public:
    void SetEntity(const EntityPtr& value) override;
    /// Takes up the stable of the city that has just loaded.
    void Enable();
    void OnPreCityUnload() override;

    const StableSettingsComponent& Settings() const { return *settings; }
    /// Null while no city is loaded.
    const Handle<Project::StableBehaviour>& StableBehaviour() const { return behaviour; }
    int TotalGrades() const { return settings->TotalGrades(); }
    /// Null while no campaign runs.
    const TimerPtr& CampaignTimer() const { return status->campaignTimer; }
    /// Those that may be used now: without a campaign, only a share of the grade's.
    int StallsAvailable() const;
    float RidersIncomeFlow() const { return RidersFlow.Value() * RiderPriceFactor(); }
    float RiderPriceFactor() const { return settings->riderPriceFactor; }
    float RiderInterval() const { return settings->riderInterval; }
    bool EverOpenedStable() const { return status->tutorialCompleted; }

    void OnInteractionStarted() { status->tutorialCompleted = true; }
    void OnAdWatched();
    /// Does nothing at the last grade or without the gems.
    void Upgrade();

    Reactive<StableGradeInfo> Grade;
    Reactive<bool> IsCampaignActive;
    /// Riders a minute.
    Reactive<float> RidersFlow;

private:
    void FinishInitialization() override;
    void OnCampaignFinished();
    void RecalculateRidersFlow();
    float CampaignFactor() const { return IsCampaignActive.Value() ? 1 : settings->noCampaignFactor; }

    std::shared_ptr<StableSettingsComponent> settings;
    std::shared_ptr<StableStatusComponent> status;
    Handle<Project::StableBehaviour> behaviour;
};

} // namespace Project
