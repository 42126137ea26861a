#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

namespace Engine {

class SceneObject;
class Timeline;

/// `Incremental` goes on from where the last loop ended.
NAMED_ENUM(LoopType, std::uint8_t, Restart, Yoyo, Incremental);

/// A handle to a change over time, on the frame clock. Copies are the same tween, and dropping them ends nothing.
///
/// A new tween is playing, eases with `OutQuad`, and dies on completion unless it is kept. It reads its starting value
/// once, when it first moves. Anything asked of a dead or empty tween does nothing.
///
///     Tweens::Move(door, open, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Enter(); });
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Lets it outlive its completion, so that it can be restarted.
    Tween Keep() const;
    Tween OnComplete(std::function<void()> callback) const;
    /// It dies with its target, and `Tweens::Kill` finds it by it.
    Tween SetTarget(Tracked& target) const;
    template <class Owner>
    Tween AddTo(Owner& owner) const {
        Life().AddTo(owner);
        return *this;
    }

    // For sequences. A tween that is added belongs to the sequence from then on.
    Tween Append(const Tween& step) const;
    /// Starts together with the step that was appended last.
    Tween Join(const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;

    Tween Play() const;
    Tween Pause() const;
    /// Plays from the beginning, delay included.
    void Restart() const;
    /// Puts the starting value back and pauses.
    void Rewind() const;
    /// Jumps to the end. An endless tween has none, and goes on.
    void Complete() const;
    /// Ends it where it is, without the completion callback.
    void Kill() const;

    bool IsAlive() const;
    explicit operator bool() const { return IsAlive(); }
    bool IsPlaying() const;
    bool IsComplete() const;

private:
    Subscription Life() const;
    Tween Change(const std::function<void(Timeline&)>& change) const;

    std::shared_ptr<Timeline> timeline;
};

/// Makes tweens. Those that take an object or a target die with it.
namespace Tweens {

/// Shows eased progress, which runs from 0 to 1 but may overshoot.
using Apply = std::function<void(float)>;

/// `begin` runs when the tween first moves.
Tween Custom(float duration, std::function<Apply()> begin);
Tween Sequence();

/// Any number, vector or colour, through a getter and a setter.
template <class Get, class Set>
Tween To(Tracked& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> end, float duration) {
    const auto begin = [=]() -> Apply {
        return [set, end, start = get()](float t) { set(t == 1 ? end : start + (end - start) * t); };
    };
    return Custom(duration, begin).SetTarget(target);
}

/// A field of the target: `Tweens::Field(*image, image->colour.a, 0.f, 0.2f)`.
template <class T>
Tween Field(Tracked& target, T& field, std::type_identity_t<T> end, float duration) {
    return To(
        target, [&field] { return field; }, [&field](const T& value) { field = value; }, end, duration);
}

Tween Move(SceneObject& object, Vec3 position, float duration);
/// Leaves x and z to others.
Tween MoveY(SceneObject& object, float y, float duration);
Tween MoveLocal(SceneObject& object, Vec3 position, float duration);
/// To a world rotation, the shortest way.
Tween Rotate(SceneObject& object, Quat rotation, float duration);
/// About its own axes, by any number of degrees.
Tween RotateBy(SceneObject& object, Vec3 degrees, float duration);
Tween Scale(SceneObject& object, Vec3 scale, float duration);
/// Along a smooth curve through world points, at an even pace but for the ease.
Tween Path(SceneObject& object, const std::vector<Vec3>& waypoints, float duration, bool lookAhead = false);

/// A swing that dies away: 0 at both ends and about 1 at its first peak. It changes direction `vibrato` times a
/// second; `elasticity` is how far it swings back past the start, from 0 to 1.
Tween Punch(float duration, int vibrato, float elasticity, std::function<Apply()> begin);
Tween PunchPosition(SceneObject& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

/// Kills the target's own tweens; steps of a sequence are left to it.
void Kill(const Tracked& target);

} // namespace Tweens

} // namespace Engine
