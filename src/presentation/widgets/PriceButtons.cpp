/*
 * Buttons priced in coins, which compare their price with the balance for as long as they are
 * shown. The base class turns pointer events into an accepted press and leaves the click to its
 * subclasses. The sticky button emits on the press itself and then repeats from OnUpdate while the
 * press lasts.
 */
#include "presentation/widgets/PriceButtons.h"

#include "app/Game.h"
#include "engine/content/Fields.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Text.h"
#include "world/money/MoneyController.h"

namespace Project {

void PriceButton::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("button", button);
    fields("text", text);
}

void PriceButton::SetPrice(BigNumber value) {
    price = value;
    text->Set(price.ShortNameWithCoin());
    const auto evaluate = [this](BigNumber balance) { SetEnoughMoney(price <= balance); };
    // The live subscription already reads the new `price`, so only this one comparison is missing.
    if (moneySub.IsActive()) return evaluate(Game::MoneyController().MoneyLeft());
    moneySub = Game::MoneyController().Money.Subscribe(evaluate).AddTo(*this);
}

void PriceButton::SetEnoughMoney(bool value) {
    isEnoughMoney = value;
    button->SetInteractable(isEnoughMoney && !isBlocked);
}

void PriceButton::SetBlocked(bool value) {
    isBlocked = value;
    button->SetInteractable(isEnoughMoney && !isBlocked);
}

void PriceButton::OnPointerDown(const PointerEvent&) {
    if (isBlocked || !isEnoughMoney) return;
    isPressed = true;
    OnClickStart();
}

void PriceButton::OnPointerUp(const PointerEvent& event) {
    if (std::exchange(isPressed, false) && !isBlocked && !event.cancelled) OnClickReleased();
}

void PriceButton::OnRestricted() {
    CancelClick();
    // CancelClick clears only this class's flag, so the inner button is sent a release of its own.
    button->OnPointerUp({});
}

void PriceButton::OnHide(TransitionMode) {
    CancelClick();
    isEnoughMoney = false;
    moneySub.Dispose();
}

void StickyPriceButton::Describe(Fields& fields) {
    PriceButton::Describe(fields);
    fields.Optional("minInterval", minInterval);
    fields.Optional("maxInterval", maxInterval);
}

void StickyPriceButton::OnClickStart() {
    currentInterval = maxInterval;
    timePassed = 0;
    stickClicksCount = 0;
    onClick.Emit();
}

void StickyPriceButton::OnUpdate() {
    // A block or a lack of money pauses the repeats without ending the press.
    if (!isPressed || IsBlocked() || !IsEnoughMoney()) return;
    timePassed += Frame::Delta();
    if (timePassed <= currentInterval) return;

    timePassed = 0;
    // With the default limits, repeats one to three give 1, 0.5 and 0.33, all cut to 0.3. The
    // fourth gives 0.25, and from the seventeenth on it stays at 0.06.
    currentInterval = std::min(std::max(1.f / static_cast<float>(++stickClicksCount), minInterval), maxInterval);
    onClick.Emit();
}

} // namespace Project
