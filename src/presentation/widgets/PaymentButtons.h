#pragma once

#include "core/input/PointerTriggers.h"
#include "engine/ui/Button.h"
#include "presentation/ui/UIElement.h"

namespace Engine {
class Text;
struct Product;
} // namespace Engine

namespace Project {

class IRewardedAdHandler;

/// Shows a price in gems, and works only while the player has them. Its screen spends them.
class GemsButton : public TypedUIElement<int>, public IPointerDownHandler, public IPointerUpHandler, public IClickable {
public:
    void Describe(Fields& fields) override;

    Stream<> OnClick() override { return onClick; }
    Stream<> OnStickClick() { return onClick; }

    /// Follows the player's gems from now until it is hidden.
    void SetGems(int value);
    bool IsEnoughGems() const { return isEnoughGems; }
    void SetEnoughGems(bool value);
    bool IsBlocked() const { return isBlocked; }
    void SetBlocked(bool value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnShow(const int& context) override { SetGems(context); }
    void OnHide(TransitionMode mode) override;
    /// An inactive object would miss the release.
    void OnDisable() override { isPressed = false; }

    virtual void OnClickStart() = 0;
    virtual void OnClickReleased() = 0;

    Subject<> onClick;

private:
    Handle<Button> button;
    Handle<Text> text;
    int gems = 0;
    Subscription gemsSub;
    bool isPressed = false;
    bool isEnoughGems = false;
    bool isBlocked = false;
};

/// Clicks when it is released.
class RegularGemsButton final : public GemsButton {
    void OnClickStart() override {}
    void OnClickReleased() override { onClick.Emit(); }
};

/// Offers a video for the `shared_ptr<IRewardedAdHandler>` that it is shown with, once.
/// A player who is rid of ads gets the reward without one.
class AdsButton final : public UIElement {
public:
    void Describe(Fields& fields) override;

    bool IsBlocked() const { return !button->IsInteractable(); }
    void SetBlocked(bool value) { button->SetInteractable(!value); }

private:
    void OnStart() override;
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode) override { handler.reset(); }
    void Claim();

    Handle<Button> button;
    Handle<Text> viewAdsText;
    Handle<Text> viewDescriptionText;
    Handle<Text> claimText;
    std::shared_ptr<IRewardedAdHandler> handler;
};

/// Shows the price of the store's `Product` that it is shown with, and starts buying it.
class PurchaseButton final : public UIElement {
public:
    void Describe(Fields& fields) override;

    /// Takes what `GetProduct` gives; without a product the button does nothing.
    void ShowProduct(const Product* product, TransitionMode mode = TransitionMode::OpenOrClose);
    /// Tells analytics where in the game a purchase began.
    void SetContext(std::string value) { purchaseContext = std::move(value); }
    bool IsBlocked() const { return !button->IsInteractable(); }
    void SetBlocked(bool value) { button->SetInteractable(!value); }
    void Purchase();

private:
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode) override { productId.reset(); }

    Handle<Button> button;
    Handle<Text> price;
    std::string purchaseContext;
    std::optional<std::string> productId;
};

} // namespace Project
