/*
 * Connects scene events to effects and animations. The click handler subscribes at start to the
 * clickable on its source object, and on each accepted click takes an effect from the asset system
 * and plays it.
 */
#include "presentation/effects/EffectTriggers.h"

#include "core/assets/AssetSystem.h"
#include "core/input/PointerTriggers.h"
#include "engine/content/Fields.h"
#include "presentation/effects/VisualEffect.h"

namespace Project {

void EffectClickHandler::Describe(Fields& fields) {
    fields("clickableSource", clickableSource);
    fields("root", root);
    fields("effect", effect);
    fields.Optional("minRepeatInterval", minRepeatInterval);
}

void EffectClickHandler::OnStart() {
    if (const auto clickable = clickableSource->Get<IClickable>()) {
        clickable->OnClick().Subscribe([this] { OnClick(); }).AddTo(*this);
    }
}

void EffectClickHandler::OnClick() {
    const double now = RealClock().RealSeconds();
    // A refused click doesn't restart the interval: with 0.4 seconds, clicks at 0, 0.3 and 0.5
    // play the first and the third.
    if (lastClick && now - *lastClick <= minRepeatInterval) return;
    lastClick = now;
    if (const auto instance = AssetSystem::GetAsset<VisualEffect>(effect.id, root)) instance->Play();
}

void TweenAnimationActivator::Describe(Fields& fields) {
    fields("animation", animation);
}

} // namespace Project
