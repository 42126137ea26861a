/*
 * Gives handles for building and steering timelines, and ready-made tweens for scene objects. The
 * setters go through Change, which passes over empty and dead handles and returns the handle for
 * chaining. The tweens below are built on Custom or To; where a `begin` reads the start value, it
 * does so when the timeline is first shown, so a tween appended to others starts from where they
 * left the object.
 */
#include "engine/tween/Tween.h"

#include <numbers>

#include "engine/navigation/Spline.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Timeline.h"

namespace Engine {

Tween Tween::Change(const std::function<void(Timeline&)>& change) const {
    // A callback may destroy whatever holds this handle.
    const Tween self = *this;
    if (IsAlive()) change(*timeline);
    return self;
}

Tween Tween::SetEase(Ease ease) const {
    return Change([&](Timeline& self) {
        self.ease = ease;
        // A curve would take precedence over the ease.
        self.curve.reset();
    });
}

Tween Tween::SetEase(Curve curve) const {
    return Change([&](Timeline& self) { self.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return Change([&](Timeline& self) { self.delay = std::max(seconds, 0.f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Change([&](Timeline& self) {
        // A negative count loops without end.
        self.loops = count == 0 ? 1 : count;
        self.loopType = type;
    });
}

Tween Tween::Keep() const {
    // Completion then leaves the timeline alive, so that it can be restarted.
    return Change([](Timeline& self) { self.kept = true; });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return Change([&](Timeline& self) { self.onComplete = std::move(callback); });
}

Tween Tween::SetTarget(Tracked& target) const {
    return Change([&](Timeline& self) { self.target = &target; });
}

// Starts a step where the sequence now ends, and has later joins start there too. After appending
// 2 seconds and joining 3, the next step is appended at 3.
Tween Tween::Append(const Tween& step) const {
    return Change([](Timeline& self) { self.lastAppendedAt = self.duration; }).Join(step);
}

Tween Tween::Join(const Tween& step) const {
    return Change([&](Timeline& self) {
        if (step) self.Insert(self.lastAppendedAt, step.timeline);
    });
}

Tween Tween::AppendInterval(float seconds) const {
    // A change that does nothing still lengthens the sequence.
    return Append(Tweens::Custom(seconds, {}));
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    // A step of no length completes as soon as the sequence reaches it, which runs the callback.
    return Append(Tweens::Custom(0, {}).OnComplete(std::move(callback)));
}

Tween Tween::Play() const {
    // A completed timeline must be rewound before it can play again, as Restart does.
    return Change([](Timeline& self) { self.playing = !self.complete; });
}

Tween Tween::Pause() const {
    return Change([](Timeline& self) { self.playing = false; });
}

void Tween::Restart() const {
    // Rewinding clears `complete`, without which Play would do nothing. The delay runs again too.
    Change([](Timeline& self) { self.Rewind(); }).Play();
}

void Tween::Rewind() const {
    Change([](Timeline& self) { self.Rewind(); }).Pause();
}

void Tween::Complete() const {
    Change([](Timeline& self) {
        // An endless timeline has no end to seek. Others jump to theirs even when paused, and run
        // their callback.
        if (self.loops > 0) self.Seek(self.TotalDuration());
    });
}

void Tween::Kill() const {
    Life().Dispose();
}

bool Tween::IsAlive() const {
    return timeline && timeline->IsAlive();
}

bool Tween::IsPlaying() const {
    return IsAlive() && timeline->playing;
}

bool Tween::IsComplete() const {
    // Does not ask whether the timeline is alive, since completion ends one that is not kept.
    return timeline && timeline->complete;
}

Subscription Tween::Life() const {
    return timeline ? timeline->life : Subscription();
}

namespace Tweens {

Tween Custom(float duration, std::function<Apply()> begin) {
    auto timeline = Timeline::Start();
    // Durations are often a distance over a speed, and 0 / 0 must complete too.
    timeline->duration = duration > 0 ? duration : 0;
    timeline->begin = std::move(begin);
    return Tween(std::move(timeline));
}

Tween Sequence() {
    // The default ease would bend the time of the whole sequence, on top of each step's own.
    return Custom(0, {}).SetEase(Ease::Linear);
}

Tween Move(SceneObject& object, Vec3 position, float duration) {
    return To(
        object, [&] { return object.Position(); }, [&](Vec3 value) { object.SetPosition(value); }, position, duration);
}

Tween MoveY(SceneObject& object, float y, float duration) {
    // Reads the other two coordinates at each step, so that something else may change them
    // meanwhile.
    const auto set = [&](float value) { object.SetPosition({object.Position().x, value, object.Position().z}); };
    return To(
        object, [&] { return object.Position().y; }, set, y, duration);
}

Tween MoveLocal(SceneObject& object, Vec3 position, float duration) {
    const auto set = [&](Vec3 value) { object.SetLocalPosition(value); };
    return To(
        object, [&] { return object.LocalPosition(); }, set, position, duration);
}

Tween Rotate(SceneObject& object, Quat rotation, float duration) {
    const auto begin = [&object, rotation]() -> Apply {
        return [&object, rotation, start = object.Rotation()](float t) {
            object.SetRotation(glm::normalize(glm::slerp(start, rotation, t)));
        };
    };
    // The change refers to the object directly; with the target set, the timeline counts as dead
    // once the object is gone.
    return Custom(duration, begin).SetTarget(object);
}

Tween RotateBy(SceneObject& object, Vec3 degrees, float duration) {
    const auto begin = [&object, degrees]() -> Apply {
        return [&object, degrees, start = object.LocalRotation()](float t) {
            // Scaling the angles, rather than blending two rotations, keeps full turns: 720
            // degrees go round twice.
            object.SetLocalRotation(start * Euler(degrees * t));
        };
    };
    return Custom(duration, begin).SetTarget(object);
}

Tween Scale(SceneObject& object, Vec3 scale, float duration) {
    const auto set = [&](Vec3 value) { object.SetLocalScale(value); };
    return To(
        object, [&] { return object.LocalScale(); }, set, scale, duration);
}

Tween Path(SceneObject& object, const std::vector<Vec3>& waypoints, float duration, bool lookAhead) {
    // The spline is built at once and held by the change, so the caller's waypoints need not
    // outlive the call.
    const Apply apply = [&object, lookAhead, spline = Spline(waypoints)](float t) {
        object.SetPosition(spline.PointAt(t * spline.Length()));
        if (lookAhead) object.SetRotation(LookRotation(spline.DirectionAt(t * spline.Length())));
    };
    return Custom(duration, [apply] { return apply; }).SetTarget(object);
}

Tween Punch(float duration, int vibrato, float elasticity, std::function<Apply()> begin) {
    // `vibrato` counts half-waves per second: 10 over half a second make 5.
    const float swings = std::max(2.f, std::round(vibrato * duration));
    const auto swinging = [=, begin = std::move(begin)]() -> Apply {
        return [=, apply = begin()](float t) {
            // The swings fade to 0 at the end. The divisor brings the first one to full strength:
            // with 5 swings, t = 0.1 gives 1 * 0.9 / 0.9 = 1.
            const float swing = std::sin(t * swings * std::numbers::pi_v<float>) * (1 - t) / (1 - 0.5f / swings);
            // Swings to the far side are scaled by the elasticity; at 0 the value does not pass
            // its rest.
            apply(swing < 0 ? swing * Clamp01(elasticity) : swing);
        };
    };
    // The swing has its own fading, so progress must run evenly.
    return Custom(duration, swinging).SetEase(Ease::Linear);
}

Tween PunchPosition(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    const auto begin = [&object, punch]() -> Apply {
        // Here `t` is the strength of the swing, not progress: it may be negative, and ends at 0,
        // which is the rest position.
        return [&object, punch, rest = object.LocalPosition()](float t) { object.SetLocalPosition(rest + punch * t); };
    };
    return Punch(duration, vibrato, elasticity, begin).SetTarget(object);
}

Tween PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    const auto begin = [&object, punch]() -> Apply {
        return [&object, punch, rest = object.LocalScale()](float t) { object.SetLocalScale(rest + punch * t); };
    };
    return Punch(duration, vibrato, elasticity, begin).SetTarget(object);
}

} // namespace Tweens

} // namespace Engine
