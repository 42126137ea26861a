/*
 * Shows on the shared tent whether heroes are out, and opens their screen on a tap. Each hero
 * reports its leaving and its return, and the count of those out decides when the indicator is
 * hidden and the animations pause, so the two calls have to come in pairs.
 */
#include "visitors/heroes/HeroTent.h"

#include "app/Game.h"
#include "core/input/PointerTriggers.h"
#include "engine/content/Fields.h"
#include "engine/tween/TweenAnimation.h"
#include "presentation/ui/UiManager.h"
#include "visitors/heroes/HeroesMechanic.h"

namespace Project {
namespace {

void OpenHeroesPage() {
    constexpr int HeroesPage = 0;
    if (const auto heroes = Game::FindHeroesMechanic(); heroes && heroes->Enabled().Value()) {
        UiManager::Instance()->ShowUiElements(UiElementType::HeroesAdventures, HeroesPage);
    }
}

} // namespace

void HeroBehaviour::Describe(Fields& fields) {
    fields("heroIndicator", heroIndicator);
    fields.Optional("animations", animations);
}

void HeroBehaviour::OnLeaveTent() {
    ++heroesOut;
    heroIndicator->SetActive(true);
    for (const auto& animation : animations) animation->Play();
}

void HeroBehaviour::OnReturnToTent() {
    // With two heroes out, the first return lowers the count to 1 and changes nothing else; the
    // second reaches 0 and hides the indicator.
    if (--heroesOut > 0) return;
    PauseAnimations();
    heroIndicator->SetActive(false);
}

void HeroBehaviour::PauseAnimations() const {
    for (const auto& animation : animations) {
        // This also runs from OnDisable, when an animation may be gone already.
        if (animation) animation->Pause();
    }
}

void HeroTentInputHandler::Describe(Fields& fields) {
    fields("clickTrigger", clickTrigger);
}

void HeroTentInputHandler::OnStart() {
    OnClickWithinThresholdAsObservable(clickTrigger).Subscribe(OpenHeroesPage).AddTo(*this);
}

} // namespace Project
