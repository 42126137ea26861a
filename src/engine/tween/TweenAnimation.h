#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace Engine {

/// `Move`, `Turn` and the punches are relative to the object's own pose; `Scale` and `Fade` name where to end.
NAMED_ENUM(TweenKind, std::uint8_t, Move, Turn, Scale, Fade, PunchPosition, PunchScale);

/// A tween of its own object, described in content.
class TweenAnimation final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Made, paused, on first use.
    const Tween& GetTween();

    void Play() { GetTween().Play(); }
    void Pause() { GetTween().Pause(); }
    void Restart();
    void Rewind() { tween.Rewind(); }
    void Complete() { GetTween().Complete(); }

private:
    void OnStart() override;
    Tweens::Apply Begin();

    TweenKind kind = TweenKind::Move;
    std::optional<Vec3> from;
    Vec3 to{0};
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    int vibrato = 10;
    float elasticity = 1;
    bool autoPlay = true;
    Tween tween;
    std::function<void()> showStart;
};

} // namespace Engine
