#pragma once

#include "engine/tween/Tween.h"
#include "presentation/ui/UIElement.h"
#include "presentation/ui/handlers/ObjectHandlers.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Project {

/// One visible effect of an alarm.
class AlarmHandler : public Behaviour {
public:
    virtual void SetAlarmState(bool alarm) = 0;
    virtual void OnHide() = 0;
};

/// Bobs its object up and down.
class MoveTweenAlarm final : public AlarmHandler {
public:
    void Describe(Fields& fields) override;
    void SetAlarmState(bool alarm) override;
    void OnHide() override { moveTween.Rewind(); }

private:
    float upDistance = 2;
    float flyTime = 2;
    Ease ease = Ease::Linear;
    Tween moveTween;
};

/// Changes a picture.
class SpriteSwapAlarm final : public AlarmHandler {
public:
    void Describe(Fields& fields) override;
    void SetAlarmState(bool alarm) override;
    void OnHide() override {}

private:
    Handle<Image> target;
    std::shared_ptr<Sprite> normalState;
    std::shared_ptr<Sprite> alarmState;
};

/// Enables a behaviour.
class SwitchBehaviourAlarm final : public AlarmHandler {
public:
    void Describe(Fields& fields) override;
    void SetAlarmState(bool alarm) override { behaviour.SetEnabled(alarm); }
    void OnHide() override {}

private:
    BehaviourRef behaviour;
};

/// Marks a button while there is something to do on the screen that it opens.
class AlarmElement final : public UIElement {
public:
    void Describe(Fields& fields) override;
    bool InAlarm() const { return inAlarm; }
    void SetAlarmState(bool alarm);

private:
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode mode) override;
    void WatchNextLocation();
    void WatchNextCity();
    void WatchQuests();
    void SetAffordable(bool isAffordable);

    UiElementType alarmSource = UiElementType::Unknown;
    std::vector<Handle<AlarmHandler>> alarmHandlers;
    bool inAlarm = false;
};

} // namespace Project
