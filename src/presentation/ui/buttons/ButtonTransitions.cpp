/*
 * Applies a button's state to graphics, texts, sounds and transforms. `ValueTransition` picks the
 * value for the new state and calls `Apply` only if there is one; `Apply` then either sets the
 * target at once or starts a tween towards the value.
 */
#include "presentation/ui/buttons/ButtonTransitions.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "presentation/audio/Audio.h"

namespace Project {

// This template is defined here rather than in the header, so a subclass whose `Describe` calls it
// must be implemented in this file too, or the program won't link.
template <class T>
void ValueTransition<T>::DescribeStates(Fields& fields, const char* normalKey, const char* pressedKey,
                                        const char* disabledKey) {
    fields.Optional(normalKey, normal);
    fields.Optional(pressedKey, pressed);
    fields.Optional(disabledKey, disabled);
}

// Only the normal state starts with a value, 1. Given just a pressed alpha of 0.5, a press fades
// to 0.5 and a release back to 1, while disabling changes nothing.
void AlphaTransition::Describe(Fields& fields) {
    fields("target", target);
    fields.Optional("transitionDuration", transitionDuration);
    DescribeStates(fields, "normalAlpha", "pressedAlpha", "disabledAlpha");
}

void AlphaTransition::Apply(const float& alpha) {
    // The lambdas hold their own copies of the handle instead of `this`, so the tween doesn't
    // reach back into the transition.
    const auto get = [graphic = target] { return graphic->Alpha(); };
    const auto set = [graphic = target](float value) { graphic->SetAlpha(value); };
    Tweens::To(*target, get, set, alpha, transitionDuration);
}

void AudioTransition::Describe(Fields& fields) {
    DescribeStates(fields, "onNormalSoundTypes", "onPressedSoundTypes", "onDisabledSoundTypes");
}

void AudioTransition::Apply(const std::vector<SoundType>& sounds) {
    for (const SoundType sound : sounds) Audio::PlaySound(sound);
}

void ColorTransition::Describe(Fields& fields) {
    fields("picture", picture);
    fields.Optional("ease", ease);
    fields.Optional("duration", duration);
    DescribeStates(fields);
}

void ColorTransition::Apply(const Colour& colour) {
    const auto get = [graphic = picture] { return graphic->GetColour(); };
    const auto set = [graphic = picture](Colour value) { graphic->SetColour(value); };
    Tweens::To(*picture, get, set, colour, duration).SetEase(ease);
}

void FontMaterialTransition::Describe(Fields& fields) {
    fields.Optional("normal", normal);
    fields.Optional("disabled", disabled);
    fields("texts", texts);
}

// There is no check for an empty state as in `ValueTransition`: a null material is handed to each
// text as it is.
void FontMaterialTransition::Apply(const std::shared_ptr<TextMaterial>& material) {
    for (const auto& text : texts) text->SetMaterial(material);
}

void MoveTargetTransition::Describe(Fields& fields) {
    fields("target", target);
    fields.Optional("transitionDuration", transitionDuration);
    fields.Optional("ease", ease);
    DescribeStates(fields, "normalPosition", "pressedPosition", "disabledPosition");
}

void MoveTargetTransition::Apply(const Vec2& position) {
    const auto get = [rect = target] { return rect->AnchoredPosition(); };
    const auto set = [rect = target](Vec2 value) { rect->SetAnchoredPosition(value); };
    // Stops the target's running tweens so that an unfinished slide can't compete with the new one
    // for the position. It must precede the new tween, or it would stop that as well.
    Tweens::Kill(*target);
    Tweens::To(*target, get, set, position, transitionDuration).SetEase(ease);
}

void ScaleTransition::Describe(Fields& fields) {
    fields("target", target);
    fields.Optional("pressedScale", pressedScale);
    fields.Optional("transitionDuration", transitionDuration);
}

// Scales are absolute: a press goes to 0.95 by default and a release to 1, whatever scale the
// target was laid out with. Depth stays 1.
void ScaleTransition::Apply(Vec2 scale) {
    Tweens::Scale(*target, Vec3(scale, 1), transitionDuration);
}

void SpriteSwapTransition::Describe(Fields& fields) {
    fields("target", target);
    DescribeStates(fields);
}

// All three states start as white, so a state given no other colour resets the tint instead of
// leaving it alone.
void TintTransition::Describe(Fields& fields) {
    fields("image", image);
    DescribeStates(fields);
}

// All states start as false: a state that isn't set to true hides the graphic.
void ToggleImageTransition::Describe(Fields& fields) {
    fields("image", image);
    DescribeStates(fields, "normalState", "pressedState", "disabledState");
}

// All states start as `EffectMode::None`, so a state given no other mode switches the effect to
// that.
void EffectModeTransition::Describe(Fields& fields) {
    fields("effect", effect);
    DescribeStates(fields, "normalMode", "pressedMode", "disabledMode");
}

} // namespace Project
