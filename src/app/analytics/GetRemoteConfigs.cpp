/*
 * Runs the fetch as a state: a routine on the controller asks for the configuration, which carries
 * the time, and falls back to a request for the time alone. Each request is polled once a frame
 * until it is done or its timeout passes. The first usable answer is stored in the controller and
 * completes the state; if both fail, the state fails. InterruptAndComplete and Cancel end it early
 * by stopping the controller's routines and settling the state themselves.
 */
#include "app/analytics/AppEvents.h"
#include "app/analytics/GameAnalyticsController.h"
#include "app/analytics/TimeText.h"
#include "core/states/Progress.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Signing.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/services/RemoteService.h"

namespace Project {

namespace {

using GetRemoteConfigs = GameAnalyticsController::GetRemoteConfigs;

constexpr float ProgressAtStart = 0.3f;
constexpr float ProgressAtEnd = 0.7f;

std::unique_ptr<WebRequest> RequestConfiguration() {
    const Settings::Remote& remote = Use<Settings>().remote;
    // The same string is signed and sent, since the signature holds only for exactly these bytes.
    const std::string body = R"({"sdk_version":"rest api v2"})";
    return Use<RemoteService>().Send(
        {.url = fmt::format("https://{}/remote_configs/v1/init?game_key={}&interval_seconds=0", remote.host,
                            EscapeQueryValue(remote.gameKey)),
         .body = body,
         .headers = {{"Content-Type", "application/json"}, {"Authorization", SignHmacSha256(remote.secretKey, body)}}});
}

std::unique_ptr<WebRequest> RequestTime() {
    return Use<RemoteService>().Send({.url = fmt::format("https://{}/Time", Use<Settings>().remote.timeHost)});
}

enum class LoadingBar { Moves, Stays };

Routine WaitFor(WebRequest* request, float timeout, LoadingBar bar) {
    // The time is tested before each frame, so the wait can overrun by a frame. Leaving the loop
    // says nothing of success: Fetch tells a reply from a timeout through FaultOf.
    for (float elapsed = 0; !request->IsDone() && elapsed <= timeout;) {
        elapsed += Frame::Delta();
        if (bar == LoadingBar::Moves) {
            // The bar is full for this step at half the timeout: with 8 seconds, 2 seconds give a
            // share of 0.5 and a progress of 0.5, and from 4 seconds on it stays at 0.7.
            const float share = Clamp01(elapsed * 2 / timeout);
            SetLoadingState::ManualProgress()->SetProgress(std::lerp(ProgressAtStart, ProgressAtEnd, share));
        }
        co_await Wait::NextFrame();
    }
}

/// Empty if there is a reply to read.
std::string FaultOf(WebRequest& request) {
    // Comes first, so that the error and the text are read only from a finished request.
    if (!request.IsDone()) return "no answer in time";
    if (!request.Error().empty()) return request.Error();
    return request.Text().empty() ? "empty reply" : "";
}

void Report(BrimbleErrors code) {
    Log::Warning("{}", EnumName(code));
    SendErrorEventHandler(BrimbleError::Create(code)).AutoLog();
}

} // namespace

GetRemoteConfigs::GetRemoteConfigs(Handle<GameAnalyticsController> controller)
    : controller(controller ? controller : FindInScene<GameAnalyticsController>()) {}

void GetRemoteConfigs::PerformState(IStackStateMachine& machine) {
    controller->StartRoutine(Fetch(machine.Hold()));
}

void GetRemoteConfigs::InterruptAndComplete(IStackStateMachine& machine) {
    // Takes a hold of its own, because Fetch, which was given the other one, is stopped before it
    // can complete the state.
    const HeldState held = machine.Hold();
    controller->StopAllRoutines();
    held.Complete();
}

void GetRemoteConfigs::Cancel(IStackStateMachine& machine) {
    const HeldState held = machine.Hold();
    controller->StopAllRoutines();
    held.Fail();
}

Routine GetRemoteConfigs::Fetch(HeldState held) {
    auto request = RequestConfiguration();
    co_await WaitFor(request.get(), controller->GATimeout, LoadingBar::Moves);
    // Kept as a string of its own, as it is logged after the request is gone.
    const std::string fault = FaultOf(*request);
    auto config = fault.empty() ? RemoteConfig::Parse(request->Text()) : std::nullopt;
    request.reset();
    if (config) {
        // The time is read before config is moved from.
        controller->serverTime = DateTime::FromUnixSeconds(config->serverTs);
        controller->remoteConfig = std::move(config);
        Log::Info("GA ok");
        co_return held.Complete();
    }
    Log::Warning("GA Error: {}", fault.empty() ? "the reply has no server time" : fault);
    Report(BrimbleErrors::GAUnavailable);

    request = RequestTime();
    // The bar stays where it is; moving it again would throw it back to the start share.
    co_await WaitFor(request.get(), controller->TrundleTimeout, LoadingBar::Stays);
    const bool answered = FaultOf(*request).empty();
    // Matters only for a reply that names no zone.
    const TimeSpan localOffset(RealClock().LocalOffsetTicks());
    const auto time = answered ? ParseUniversalTime(request->Text(), localOffset) : std::nullopt;
    request.reset();
    if (time) {
        controller->serverTime = *time;
        Log::Info("Trundle Time: {}", time->ToString());
        Log::Info("Trundle ok");
        co_return held.Complete();
    }
    // An unreadable answer and a missing one are reported apart, though both end in the same
    // failure.
    Report(answered ? BrimbleErrors::TrundleParseError : BrimbleErrors::TrundleUnavailable);
    held.Fail(BrimbleError::Create(BrimbleErrors::NoInternet));
}

} // namespace Project
