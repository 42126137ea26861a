/*
 * Arithmetic on four float channels, each operation returning a new colour. Nothing here clamps,
 * so a sum or difference can leave the range from 0 to 1.
 */
#pragma once

namespace Engine {

/// A colour as it is displayed, with straight alpha; each channel runs from 0 to 1.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Colour White() { return {1, 1, 1, 1}; }
    static constexpr Colour Black() { return {0, 0, 0, 1}; }
    static constexpr Colour Clear() { return {0, 0, 0, 0}; }

    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Leaves alpha alone, unlike `operator*`: white by 0.5 keeps alpha 1 here, but gets alpha 0.5
    // there.
    constexpr Colour Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Colour operator+(Colour o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Colour operator-(Colour o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Colour operator*(Colour o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Colour operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Colour&) const = default;
};

} // namespace Engine
