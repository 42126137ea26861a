/*
 * Turns a condition of the game into visible marks on a button. When shown, the alarm element
 * picks by its source which value to watch, reduces it to yes or no and passes that on to its
 * handlers, which move an object, swap a sprite or switch a behaviour. It remembers the last state
 * passed on, which keeps repeated money updates from restarting the effects.
 */
#include "screens/hud/Alarms.h"

#include "app/Game.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "world/cities/City.h"
#include "world/cities/LocationsController.h"
#include "world/money/MoneyController.h"
#include "world/quests/QuestsController.h"
#include "world/realm/Realm.h"

namespace Project {

void MoveTweenAlarm::Describe(Fields& fields) {
    fields.Optional("upDistance", upDistance);
    fields.Optional("flyTime", flyTime);
    fields.Optional("ease", ease);
}

void MoveTweenAlarm::SetAlarmState(bool alarm) {
    if (!alarm) return moveTween.Rewind();
    // Made at the first alarm and then reused. Building it anew in the middle of a flight would
    // take the raised position for the resting one, and the mark would climb.
    if (!moveTween) {
        // Within its parent, so that the mark stays on its button when a layout or a new window size moves that.
        const Vec3 top = Object().LocalPosition() + Vec3(0, upDistance, 0);
        moveTween = Tweens::MoveLocal(Object(), top, flyTime).SetEase(ease).SetLoops(Tween::Forever, LoopType::Yoyo);
    }
    moveTween.Play();
}

void SpriteSwapAlarm::Describe(Fields& fields) {
    fields("target", target);
    fields("normalState", normalState);
    fields("alarmState", alarmState);
}

void SpriteSwapAlarm::SetAlarmState(bool alarm) {
    target->SetSprite(alarm ? alarmState : normalState);
}

void SwitchBehaviourAlarm::Describe(Fields& fields) {
    fields("behaviour", behaviour);
}

void AlarmElement::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("alarmSource", alarmSource);
    fields("alarmHandlers", alarmHandlers);
}

void AlarmElement::SetAlarmState(bool alarm) {
    inAlarm = alarm;
    for (const auto& handler : alarmHandlers) handler->SetAlarmState(alarm);
}

void AlarmElement::OnShow(const Context&, TransitionMode) {
    switch (alarmSource) {
        case UiElementType::Earnings: return WatchNextLocation();
        case UiElementType::Relocation: return WatchNextCity();
        case UiElementType::Marketing: return SetAlarmState(false);
        case UiElementType::Quests: return WatchQuests();
        default: Log::Error("An alarm is not implemented for {}", EnumName(alarmSource)); SetAlarmState(false);
    }
}

void AlarmElement::OnHide(TransitionMode) {
    for (const auto& handler : alarmHandlers) handler->OnHide();
    // Cleared so that on the next show a condition that still holds passes SetAffordable and
    // starts the effects again.
    inAlarm = false;
}

void AlarmElement::WatchNextLocation() {
    // Compares again when either the money or the cost changes. Exactly enough counts: 500 coins
    // for a cost of 500 raise the alarm.
    Game::MoneyController()
        .Money.CombineLatest(Game::City().LocationsController()->NextLocationCost, std::greater_equal<BigNumber>())
        .UntilPurge(*this)
        .Subscribe([this](bool isAffordable) { SetAffordable(isAffordable); });
}

void AlarmElement::WatchNextCity() {
    const auto next = Game::Realm().NextCity();
    // After the last city there is nothing to save for, so nothing is watched.
    if (!next) return SetAlarmState(false);
    Game::MoneyController().Money.UntilPurge(*this).Subscribe(
        [this, cost = next->Settings().purchaseCost](BigNumber money) { SetAffordable(money >= cost); });
}

void AlarmElement::WatchQuests() {
    Game::QuestsController().HasQuestsForClaim.UntilPurge(*this).Subscribe([this](bool has) { SetAlarmState(has); });
}

/// Every coin that comes in asks again, and must not restart the effects.
void AlarmElement::SetAffordable(bool isAffordable) {
    // With a cost of 100, money of 90, 100 and 120 passes on false, then true, then nothing.
    if (!isAffordable || !inAlarm) SetAlarmState(isAffordable);
}

} // namespace Project
