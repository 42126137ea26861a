#pragma once

#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/audio/SoundType.h"
#include "presentation/ui/buttons/TransitionButton.h"

namespace Project {

/// A handler with a value for each state. A state without one changes nothing.
template <class T>
class ValueTransition : public TransitionHandler {
public:
    void OnNormal() final { Offer(normal); }
    void OnPressed() final { Offer(pressed); }
    void OnDisabled() final { Offer(disabled); }

protected:
    ValueTransition() = default;
    explicit ValueTransition(T all) : normal(all), pressed(all), disabled(all) {}

    void DescribeStates(Fields& fields, const char* normalKey = "normal", const char* pressedKey = "pressed",
                        const char* disabledKey = "disabled");
    virtual void Apply(const T& value) = 0;

    std::optional<T> normal, pressed, disabled;

private:
    void Offer(const std::optional<T>& value) {
        if (value) Apply(*value);
    }
};

/// Fades a graphic.
class AlphaTransition final : public ValueTransition<float> {
public:
    AlphaTransition() { normal = 1; }
    void Describe(Fields& fields) override;

private:
    void Apply(const float& alpha) override;

    Handle<Graphic> target;
    float transitionDuration = 0;
};

/// Plays sounds.
class AudioTransition final : public ValueTransition<std::vector<SoundType>> {
public:
    void Describe(Fields& fields) override;

private:
    void Apply(const std::vector<SoundType>& sounds) override;
};

/// Blends a graphic to another colour.
class ColorTransition final : public ValueTransition<Colour> {
public:
    void Describe(Fields& fields) override;

private:
    void Apply(const Colour& colour) override;

    Handle<Graphic> picture;
    Ease ease = Ease::OutQuad;
    float duration = 0;
};

/// Changes how texts are inked.
class FontMaterialTransition final : public TransitionHandler {
public:
    void Describe(Fields& fields) override;
    void OnNormal() override { Apply(normal); }
    void OnPressed() override {}
    void OnDisabled() override { Apply(disabled); }

private:
    void Apply(const std::shared_ptr<TextMaterial>& material);

    std::shared_ptr<TextMaterial> normal;
    std::shared_ptr<TextMaterial> disabled;
    std::vector<Handle<Text>> texts;
};

/// Slides a rectangle to another anchored position.
class MoveTargetTransition final : public ValueTransition<Vec2> {
public:
    MoveTargetTransition() { normal = Vec2(0); }
    void Describe(Fields& fields) override;

    // These take the target's present position for a state.
    void BakeNormalPosition() { normal = target->AnchoredPosition(); }
    void BakePressedPosition() { pressed = target->AnchoredPosition(); }
    void BakeDisabledPosition() { disabled = target->AnchoredPosition(); }

private:
    void Apply(const Vec2& position) override;

    Handle<RectTransform> target;
    float transitionDuration = 0;
    Ease ease = Ease::Linear;
};

/// Makes a button give under the finger.
class ScaleTransition final : public TransitionHandler {
public:
    void Describe(Fields& fields) override;
    void OnNormal() override { Apply(Vec2(1)); }
    void OnPressed() override { Apply(pressedScale); }
    /// A button that a purchase disables under the finger hears of no release.
    void OnDisabled() override { OnNormal(); }

private:
    void Apply(Vec2 scale);

    Handle<SceneObject> target;
    Vec2 pressedScale{0.95f};
    float transitionDuration = 0.1f;
};

/// Changes an image's sprite.
class SpriteSwapTransition final : public ValueTransition<std::shared_ptr<Sprite>> {
public:
    void Describe(Fields& fields) override;

private:
    void Apply(const std::shared_ptr<Sprite>& sprite) override { target->SetSprite(sprite); }

    Handle<Image> target;
};

/// Changes a graphic's colour at once.
class TintTransition final : public ValueTransition<Colour> {
public:
    TintTransition() : ValueTransition(Colour::White()) {}
    void Describe(Fields& fields) override;

private:
    void Apply(const Colour& colour) override { image->SetColour(colour); }

    Handle<Graphic> image;
};

/// Shows or hides a graphic.
class ToggleImageTransition final : public ValueTransition<bool> {
public:
    ToggleImageTransition() : ValueTransition(false) {}
    void Describe(Fields& fields) override;

private:
    void Apply(const bool& shown) override { image->SetEnabled(shown); }

    Handle<Graphic> image;
};

/// Switches a graphic's effect.
class EffectModeTransition final : public ValueTransition<EffectMode> {
public:
    EffectModeTransition() : ValueTransition(EffectMode::None) {}
    void Describe(Fields& fields) override;

private:
    void Apply(const EffectMode& mode) override { effect->SetMode(mode); }

    Handle<UiEffect> effect;
};

} // namespace Project
