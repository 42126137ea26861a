/*
 * Runs the complaint bubble from its appearance to its end. Playing stores the complaint, resets
 * the clock and shakes the bubble; each advance then checks the time and the guest, and stopping
 * clears both the complaint and the shake. A tap uses up the stored message and either opens the
 * lockers window or publishes the message on the game's broker.
 */
#include "presentation/effects/AngrySmileEffect.h"

#include "app/Game.h"
#include "engine/content/Fields.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Button.h"
#include "presentation/ui/UiManager.h"

namespace Project {

void AngrySmileEffect::Describe(Fields& fields) {
    WorldSpaceEffect::Describe(fields);
    fields.Optional("duration", duration);
    fields("tweenRoot", tweenRoot);
    fields("offset", offset);
    fields("button", button);
}

void AngrySmileEffect::Play(const Context& context) {
    WorldSpaceEffect::Play(context);
    shake = Tweens::PunchPosition(*tweenRoot, Vec3(4), 1, 10, 1);
}

void AngrySmileEffect::OnStart() {
    button->Clicked.Subscribe([this] { OnClick(); }).AddTo(*this);
}

Vec3 AngrySmileEffect::SnapPosition() const {
    // The guest may be destroyed while the bubble is up, so the position can't rely on the target.
    return complaint.target ? complaint.target->Position() + offset : Vec3(0);
}

void AngrySmileEffect::OnPlay(const Context& context) {
    complaint = context.Require<AngrySmileContext>();
    elapsedTime = 0;
}

void AngrySmileEffect::Advance(float seconds) {
    elapsedTime += seconds;
    // Without its guest the bubble would hang over the middle of the world.
    if (elapsedTime > duration || !complaint.target) Stop();
}

void AngrySmileEffect::OnStop() {
    complaint = {};
    // Completing a punch brings the root back to where it started, so the next play doesn't begin
    // from a shaken position.
    shake.Complete();
}

void AngrySmileEffect::OnClick() {
    // Taking the message out leaves its source at None, so a second tap on the same bubble does
    // nothing.
    const AngrySmileMessage message = std::exchange(complaint.message, {});
    switch (message.source) {
        case AngrySmileSource::None: return;
        case AngrySmileSource::Lockers: return UiManager::Instance()->ShowUiElements(UiElementType::Lockers);
        case AngrySmileSource::Entrance:
        case AngrySmileSource::Workouts: return Game::MessageBroker().Publish(message);
    }
    // Reached only by a value outside the enum, since each named source returns above.
    throw std::out_of_range("An angry smile has an unknown source");
}

} // namespace Project
