/*
 * Turns the entity's settings and saved status into the grade, the campaign state and the flow of
 * riders that others subscribe to. SetEntity() must come first, as the other methods read both
 * components. Enable() then attaches the mechanic to the loaded city's stable object, and
 * OnPreCityUnload() lets go of it. A change of grade or campaign ends in RecalculateRidersFlow().
 */
#include "visitors/riders/Stable.h"

#include "app/Game.h"
#include "app/analytics/GemEvents.h"
#include "app/session/GameState.h"
#include "core/controllers/ECF.h"
#include "core/time/TimeSystem.h"
#include "visitors/riders/StableBehaviour.h"
#include "world/cities/City.h"
#include "world/cities/IncomeController.h"
#include "world/money/GemsController.h"

namespace Project {

void Stable::SetEntity(const EntityPtr& value) {
    MainController::SetEntity(value);
    settings = entity->Require<StableSettingsComponent>();
    status = entity->GetOrAdd<StableStatusComponent>();
    Grade.Set(settings->GetGrade(status->gradeIndex));
    IsCampaignActive.Set(status->IsCampaignActive());
}

// Both branches recalculate the flow, which SetEntity() leaves unset.
void Stable::FinishInitialization() {
    // A timer that was saved spent would never call back, and its campaign would never end.
    if (const TimerPtr timer = status->campaignTimer; timer && timer->IsActive()) {
        timer->AddTo(*this)->Restart([this] { OnCampaignFinished(); });
        RecalculateRidersFlow();
    } else {
        OnCampaignFinished();
    }
}

void Stable::Enable() {
    // A missing object has been logged, and the city goes without riders.
    if (!entity->LinkToExistingSceneObject()) return;
    behaviour = GameObject()->GetInChildren<Project::StableBehaviour>();
    behaviour->Enable(Shared(this));
    behaviour->SetGrade(Grade.Value());

    // Until the stable has been opened, the tutorial is created anew each time a city's stable is
    // taken up.
    if (EverOpenedStable() || !settings->tutorial) return;
    if (const auto scenario = ECF::CreateWithEntityBuilder(settings->tutorial.id, Game::GameState().Temp())) {
        scenario->Initialize();
    }
}

void Stable::OnPreCityUnload() {
    if (std::exchange(behaviour, nullptr)) entity->UnlinkGameObject();
}

int Stable::StallsAvailable() const {
    // The cast drops the fraction: 10 stalls at a factor of 0.25 give 2.5, so 2 may be used.
    return static_cast<int>(static_cast<float>(Grade.Value().stallsAvailable) * CampaignFactor());
}

void Stable::OnAdWatched() {
    const TimeSpan added = settings->durationForWatching.TimeSpan();
    if (const TimerPtr& timer = status->campaignTimer; timer && timer->IsActive()) {
        // The time left may grow only up to the cap. With a cap of 60 minutes, 50 left and 20 for
        // a video, min(20, 60 - 50) adds 10.
        timer->AdjustFinishTime(std::min(added, settings->campaignCap.TimeSpan() - timer->TimeLeft()));
    } else {
        status->campaignTimer = Game::TimeSystem().AddTimer(added, [this] { OnCampaignFinished(); })->AddTo(*this);
    }
    IsCampaignActive.Set(true);
    RecalculateRidersFlow();
}

void Stable::OnCampaignFinished() {
    status->campaignTimer = nullptr;
    IsCampaignActive.Set(false);
    RecalculateRidersFlow();
}

void Stable::Upgrade() {
    // A copy, because Grade is replaced below while the event still needs the old grade's cost.
    const StableGradeInfo current = Grade.Value();
    if (current.isFinal || !Game::GemsController().TrySpendGems(current.nextUpgradeCost)) return;
    // The level serves as the index of the next grade, which relies on levels running one ahead of
    // indexes: level 1 at index 0 leads to index 1.
    status->gradeIndex = current.level;
    Grade.Set(settings->GetGrade(status->gradeIndex));
    RecalculateRidersFlow();
    if (behaviour) behaviour->SetGrade(Grade.Value());
    SendStableUpgradeEvent(current.nextUpgradeCost, Grade.Value().level).AutoLog();
}

// Reads Grade and IsCampaignActive, so callers set those first.
void Stable::RecalculateRidersFlow() {
    if (const auto city = Game::FindCity(); city && city->IncomeController()) {
        city->IncomeController()->RecalculateKFactor();
    }
    RidersFlow.Set(Grade.Value().ridersPerMinute * CampaignFactor());
}

} // namespace Project
