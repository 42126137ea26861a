/*
 * Animates two kinds of coin with tweens that are built on first play and reused afterwards. The
 * toss writes its amount, rises and fades once, then stops itself and goes back to the asset
 * system. The food tent's coin loops until someone stops it, and is then merely switched off,
 * ready for the next play.
 */
#include "presentation/effects/CoinEffects.h"

#include "core/assets/AssetSystem.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"

namespace Project {

void TossACoinEffect::Describe(Fields& fields) {
    fields("tmp", tmp);
    fields.Optional("flyUpDistance", flyUpDistance);
    fields.Optional("flyTime", flyTime);
    fields.Optional("flyEase", flyEase);
    fields.Optional("fadeEase", fadeEase);
    fields.Optional("x2", x2);
}

void TossACoinEffect::PlayWith(const BigNumber& amount) {
    tmp->Set((x2 ? "<sprite=2>" : "<sprite=1>") + amount.ToString());
    isPlaying = true;
    Object().SetActive(true);
    // Keep lets the tween outlive its completion, so later plays restart this one instead of
    // building another.
    if (!tween) {
        const auto alpha = [text = tmp] { return text->Alpha(); };
        const auto setAlpha = [text = tmp](float value) { text->SetAlpha(value); };
        tween = Tweens::Sequence()
                    .Append(Tweens::MoveY(Object(), Object().Position().y + flyUpDistance, flyTime).SetEase(flyEase))
                    .Join(Tweens::To(*tmp, alpha, setAlpha, 0.f, flyTime).SetEase(fadeEase))
                    .OnComplete([this] { Stop(); })
                    .Keep()
                    .AddTo(*this);
    }
    tween.Restart();
}

void TossACoinEffect::Stop() {
    // Stop comes both from the tween's completion and from outside. The flag lets only the first
    // call after a play through, so the object isn't released twice.
    if (!std::exchange(isPlaying, false)) return;
    // Rewinding before the release restores the starting height and alpha; otherwise the next user
    // would get a raised, transparent text.
    tween.Rewind();
    AssetSystem::Release(Object());
}

void FoodTentCoinEffect::Describe(Fields& fields) {
    fields.Optional("upDistance", upDistance);
    fields.Optional("flyTime", flyTime);
    fields.Optional("rotationTime", rotationTime);
    fields.Optional("debugStart", debugStart);
}

void FoodTentCoinEffect::Play(const Context&) {
    Object().SetActive(true);
    if (!moveTween) {
        // A yoyo loop goes up and comes back down, so with the default 2 seconds each way a full
        // bob lasts 4, as long as one default turn.
        moveTween = Tweens::MoveY(Object(), Object().Position().y + upDistance, flyTime)
                        .SetEase(Ease::Linear)
                        .SetLoops(Tween::Forever, LoopType::Yoyo);
        // Each incremental loop goes on from the angle where the last one ended.
        rotateTween = Tweens::RotateBy(Object(), {0, 360, 0}, rotationTime)
                          .SetEase(Ease::Linear)
                          .SetLoops(Tween::Forever, LoopType::Incremental);
    }
    moveTween.Play();
    rotateTween.Play();
}

void FoodTentCoinEffect::Stop() {
    moveTween.Rewind();
    rotateTween.Rewind();
    Object().SetActive(false);
}

void FoodTentCoinEffect::OnStart() {
    if (debugStart) Play();
}

} // namespace Project
