/*
 * Works out what the current city earned during the player's absence, lets one bonus raise it and
 * pays it once. SetEntity and Initialize supply the settings and the income factor, then
 * OnGameLoaded fixes the absence and computes the offer. A bonus may multiply that offer before
 * AddIncome pays it. The flags bonusIncomeApplied and incomeAdded guard against a second bonus and
 * a second payment.
 */
#include "world/money/OfflineIncomeController.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/analytics/GameAnalyticsController.h"
#include "app/analytics/GemEvents.h"
#include "core/serialization/Binary.h"
#include "core/time/ServerTimeController.h"
#include "core/time/TimeComponents.h"
#include "engine/content/Fields.h"
#include "presentation/audio/Audio.h"
#include "world/cities/City.h"
#include "world/cities/IncomeController.h"
#include "world/money/GemsController.h"
#include "world/money/MoneyController.h"

namespace Project {
namespace {

/// What is paid for when the last save seems to lie in the future.
constexpr int MinutesWhenClockWentBack = 10;

} // namespace

void OfflineIncomeSettings::Describe(Fields& fields) {
    fields.Optional("hoursWithoutManager", hoursWithoutManager);
    fields.Optional("hoursWithManager", hoursWithManager);
    fields.Optional("adsIncomeFactor", adsIncomeFactor);
    fields.Optional("gemsIncomeFactor", gemsIncomeFactor);
    fields.Optional("gemsPrice", gemsPrice);
    fields.Optional("offlineIncomeFactor", offlineIncomeFactor);
}

void OfflineIncomeStatusComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(hasManager);
}

void OfflineIncomeStatusComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(hasManager);
}

void OfflineIncomeController::SetEntity(const EntityPtr& value) {
    EntityController::SetEntity(value);
    lastOnline = entity->GetOrAdd<DateTimeComponent>();
    settings = entity->Require<OfflineIncomeSettings>();
    status = entity->GetOrAdd<OfflineIncomeStatusComponent>();
    HasManager.Set(status->hasManager);
}

void OfflineIncomeController::Initialize() {
    offlineIncomeFactor = App::GameAnalyticsController().GetFloatValue(RemoteConfig::OfflineIncomeFactorKey,
                                                                       settings->offlineIncomeFactor);
}

DateTime OfflineIncomeController::LastOnline() const {
    return lastOnline->dateTime;
}

void OfflineIncomeController::SetLastOnline(DateTime time) {
    if (!absence || incomeAdded) lastOnline->dateTime = time;
}

DateTime OfflineIncomeController::LoginTime() {
    return ServerTimeController::Instance()->LoginTimestamp();
}

TimeSpan OfflineIncomeController::OfflineDuration() const {
    if (absence) return *absence;
    // A last save at 12:00 with a login at 11:00 would give minus one hour, so ten minutes are
    // used instead.
    return LastOnline() > LoginTime() ? TimeSpan::FromMinutes(MinutesWhenClockWentBack) : LoginTime() - LastOnline();
}

int OfflineIncomeController::GymOfflineHours() const {
    return status->hasManager ? settings->hoursWithManager : settings->hoursWithoutManager;
}

void OfflineIncomeController::OnGameLoaded() {
    // Must precede the calculation, which dereferences absence.
    absence = OfflineDuration();
    CalculateOfflineIncome();
}

void OfflineIncomeController::IncreaseForAds() {
    if (!CanTakeBonus()) return;
    // Only the offer grows here. It stays unpaid, so hiring the manager can still recompute it.
    offlineIncome *= static_cast<float>(settings->adsIncomeFactor);
    bonusIncomeApplied = true;
    Audio::PlaySound(SoundType::Achievement);
}

void OfflineIncomeController::IncreaseForGems() {
    // CanTakeBonus is tested first, so that no gems are spent on an offer that is already raised
    // or paid.
    if (!CanTakeBonus() || !Game::GemsController().TrySpendGems(settings->gemsPrice)) return;
    offlineIncome *= static_cast<float>(settings->gemsIncomeFactor);
    // Comes after the multiplication, because AddIncome pays the offer as it stands and pays only
    // once.
    AddIncome();
    bonusIncomeApplied = true;
    SendX3IncomeEvent(settings->gemsPrice).AutoLog();
    Audio::PlaySound(SoundType::Achievement);
}

void OfflineIncomeController::AddIncome() {
    // The exchange sets the flag and returns its old value, so a second call adds nothing.
    if (std::exchange(incomeAdded, true)) return;
    Game::MoneyController().AddMoney(offlineIncome);
}

void OfflineIncomeController::PurchaseManager() {
    // Set before the recalculation, which reads it through GymOfflineHours. With the default
    // settings, an absence of 5 hours counted as 2 until now and counts in full from here on.
    status->hasManager = true;
    if (absence && !incomeAdded) {
        CalculateOfflineIncome();
        // A bonus on an unpaid offer can only have come from a video.
        if (bonusIncomeApplied) offlineIncome *= static_cast<float>(settings->adsIncomeFactor);
    }
    // Last, so that the welcome-back screen finds the new offer.
    HasManager.Set(true);
}

void OfflineIncomeController::CalculateOfflineIncome() {
    auto& income = *Game::City().IncomeController();
    income.RecalculateKFactor();

    // Caps the absence at the paid hours. By default and without the manager, 5 hours away give
    // min(300, 120) = 120 minutes, so an income of 10 per minute and a factor of 1 make an offer
    // of 1200.
    const float minutes = std::min(static_cast<float>(absence->TotalMinutes()), GymOfflineHours() * 60.f);
    offlineIncome = income.TotalIncomePerMinute() * offlineIncomeFactor * minutes;
    // Without the manager, the offer is scaled by the ratio of the two hour limits: by default 10
    // / 2 = 5, which turns 1200 into 6000.
    withManagerIncome = status->hasManager ? offlineIncome : offlineIncome * settings->ManagerTimeFactor();
}

} // namespace Project
