#pragma once

#include "app/input/InputInterfaces.h"
#include "core/input/PointerTriggers.h"
#include "engine/ui/Button.h"
#include "presentation/ui/UIElement.h"
#include "world/money/BigNumber.h"

namespace Engine {
class Text;
}

namespace Project {

/// Shows a price in coins, and works only while the current city can pay it. Its screen spends the money.
class PriceButton : public TypedUIElement<BigNumber>,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerExitHandler,
                    public IClickable,
                    public IRestricted {
public:
    void Describe(Fields& fields) override;

    Stream<> OnClick() override { return onClick; }
    Stream<> OnStickClick() { return onClick; }

    /// Follows the balance from now until it is hidden.
    void SetPrice(BigNumber value);
    bool IsEnoughMoney() const { return isEnoughMoney; }
    void SetEnoughMoney(bool value);
    bool IsBlocked() const { return isBlocked; }
    void SetBlocked(bool value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent&) override { CancelClick(); }
    void OnAllowed() override {}
    void OnRestricted() override;

protected:
    void OnShow(const BigNumber& context) override { SetPrice(context); }
    void OnHide(TransitionMode mode) override;
    /// An inactive object would miss the release.
    void OnDisable() override { CancelClick(); }

    virtual void OnClickStart() = 0;
    virtual void OnClickReleased() = 0;
    void CancelClick() { isPressed = false; }

    bool isPressed = false;
    Subject<> onClick;

private:
    Handle<Button> button;
    Handle<Text> text;
    BigNumber price;
    Subscription moneySub;
    bool isEnoughMoney = false;
    bool isBlocked = false;
};

/// Clicks when it is released.
class RegularPriceButton final : public PriceButton {
    void OnClickStart() override {}
    void OnClickReleased() override { onClick.Emit(); }
};

/// Clicks when it is pressed, and then ever faster while it is held.
class StickyPriceButton final : public PriceButton {
public:
    void Describe(Fields& fields) override;

private:
    void OnClickStart() override;
    void OnClickReleased() override {}
    void OnUpdate() override;

    float minInterval = 0.06f;
    float maxInterval = 0.3f;
    float currentInterval = 0;
    float timePassed = 0;
    int stickClicksCount = 0;
};

} // namespace Project
