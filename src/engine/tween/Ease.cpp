/*
 * Maps progress to eased progress. Eased splits the ease into a family and a direction, and builds
 * the out and in-out forms from the family's In curve.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// After `Linear`, the eases come in threes: in, out and in-out of each of these.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

// Four parabolas that meet at height 1, with lows at 0, 0.75, 0.9375 and 0.984375.
float Bounce(float t) {
    const auto hop = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
    if (t < 1 / 2.75f) return hop(0, 0);
    if (t < 2 / 2.75f) return hop(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return hop(2.25f / 2.75f, 0.9375f);
    return hop(2.625f / 2.75f, 0.984375f);
}

float In(Family family, float t) {
    constexpr float Overshoot = 1.70158f;
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * Pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * t - 10);
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Pi / 3);
        case Family::Back: return t * t * ((Overshoot + 1) * t - Overshoot);
        case Family::Bounce: return 1 - Bounce(1 - t);
    }
    return t;
}

} // namespace

float Eased(Ease ease, float progress) {
    // The ends are set apart because some curves miss them: Expo would start at about 0.001.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;

    // This relies on both enums having the same order. OutQuad is 5, so the index is 4: family 1,
    // Quad, and remainder 1, out.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    switch (index % 3) {
        case 0: return In(family, progress);
        // Out is In turned round: OutQuad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
        case 1: return 1 - In(family, 1 - progress);
        default: return progress < 0.5f ? In(family, 2 * progress) / 2 : 1 - In(family, 2 - 2 * progress) / 2;
    }
}

} // namespace Engine
