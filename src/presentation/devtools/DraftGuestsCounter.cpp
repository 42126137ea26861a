/*
 * Keeps a running count of guests and rewrites the label at each change. A routine waits for the
 * app, then renews the guest subscription whenever the game cycle component changes; each
 * initialized guest adds one and takes it back before its destruction.
 */
#include "presentation/devtools/DraftGuestsCounter.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/cycle/GameCycleController.h"
#include "engine/ui/Text.h"
#include "visitors/guests/Guest.h"

namespace Project {

Routine DraftGuestsCounter::FollowSessions() {
    co_await Wait::Until(App::IsInited);
    const auto follow = [this] {
        // Without this, a change during an active session would leave two subscriptions and count
        // each new guest twice.
        counting.Dispose();
        if (App::GameCycleController().IsSessionActive()) CountNewGuests();
    };
    App::GameCycleController().GetEntity().OnChanged<GameCycleComponent>().Subscribe(follow).AddTo(*this);
}

void DraftGuestsCounter::CountNewGuests() {
    const auto count = [this](const std::shared_ptr<Guest>& guest) {
        Add(1);
        guest->OnPreDestroy().Subscribe([this] { Add(-1); }).AddTo(*this);
    };
    counting = EntityController::OnInitialized<Guest>(&Game::MessageBroker()).Subscribe(count).AddTo(*this);
}

void DraftGuestsCounter::Add(int change) {
    guests += change;
    Object().Get<Text>()->Set(fmt::format("Посетителей: {}", guests));
}

} // namespace Project
