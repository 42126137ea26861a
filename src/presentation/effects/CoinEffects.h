#pragma once

#include "engine/tween/Tween.h"
#include "presentation/effects/VisualEffect.h"
#include "world/money/BigNumber.h"

namespace Engine {
class Text;
}

namespace Project {

/// An amount of coins that floats up from a payer and fades.
class TossACoinEffect final : public TypedVisualEffect<BigNumber> {
public:
    /// From a payer to its pop-up: up, and towards the camera so that nothing hides it.
    static inline const Vec3 EffectOffset{-2.39f, 5.03f, -2.39f};

    void Describe(Fields& fields) override;
    void Stop() override;

private:
    void PlayWith(const BigNumber& amount) override;

    Handle<Text> tmp;
    float flyUpDistance = 5;
    float flyTime = 1;
    Ease flyEase = Ease::OutCubic;
    Ease fadeEase = Ease::InQuint;
    bool x2 = false;
    Tween tween;
    bool isPlaying = false;
};

/// The coin that bobs and turns over a food tent whose takings are ready. It is not pooled.
class FoodTentCoinEffect final : public VisualEffect {
public:
    void Describe(Fields& fields) override;
    void Play(const Context& context = {}) override;
    void Stop() override;

private:
    void OnStart() override;

    float upDistance = 2;
    float flyTime = 2;
    float rotationTime = 4;
    bool debugStart = false;
    Tween moveTween;
    Tween rotateTween;
};

} // namespace Project
