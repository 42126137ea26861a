/*
 * Buttons that ask for gems, for a watched video or for a store purchase. The gems button stays
 * subscribed to the balance from its first price until it is hidden, and combines that with its
 * blocked flag to decide whether it can be pressed. It takes no gems itself and leaves the click
 * to its subclass. The ads and purchase buttons get their subject with the context in OnShow, keep
 * it as a member that OnHide clears, and start the video or the purchase themselves.
 */
#include "presentation/widgets/PaymentButtons.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/ads/RewardedAds.h"
#include "app/analytics/AdEvents.h"
#include "app/session/SessionController.h"
#include "app/store/InAppStoreListener.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/Glyphs.h"
#include "world/money/AdsController.h"
#include "world/money/GemsController.h"

namespace Project {
namespace {

bool HasNoAds() {
    return Game::SessionController().AdsController().HasNoAds();
}

} // namespace

void GemsButton::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("button", button);
    fields("text", text);
}

void GemsButton::SetGems(int value) {
    gems = value;
    text->Set(Glyphs::GemSmall + std::to_string(gems));
    // The subscribed callback reads `gems` from the button and not a copy, so one subscription
    // serves later prices too. A repeated call only has to compare at once: with 30 gems left,
    // going from a price of 25 to 40 turns `isEnoughGems` false.
    const auto evaluate = [this](int balance) { SetEnoughGems(balance >= gems); };
    if (gemsSub.IsActive()) return evaluate(Game::GemsController().GemsLeft());
    gemsSub = Game::GemsController().Gems.Subscribe(evaluate).AddTo(*this);
}

void GemsButton::SetEnoughGems(bool value) {
    isEnoughGems = value;
    // Both flags are needed here and in SetBlocked. Otherwise a new balance would enable a blocked
    // button, or unblocking would enable one that the player can't afford.
    button->SetInteractable(isEnoughGems && !isBlocked);
}

void GemsButton::SetBlocked(bool value) {
    isBlocked = value;
    button->SetInteractable(isEnoughGems && !isBlocked);
}

void GemsButton::OnPointerDown(const PointerEvent&) {
    if (isBlocked || !isEnoughGems) return;
    isPressed = true;
    OnClickStart();
}

void GemsButton::OnPointerUp(const PointerEvent& event) {
    // The exchange stands first, so a press is used up even when its release is blocked or
    // cancelled. A release without an accepted press does nothing.
    if (std::exchange(isPressed, false) && !isBlocked && !event.cancelled) OnClickReleased();
}

void GemsButton::OnHide(TransitionMode) {
    isPressed = isEnoughGems = false;
    // Once this is inactive, the next SetGems subscribes again instead of comparing only once.
    gemsSub.Dispose();
}

void AdsButton::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("button", button);
    fields("viewAdsText", viewAdsText);
    fields.Optional("viewDescriptionText", viewDescriptionText);
    fields("claimText", claimText);
}

void AdsButton::OnStart() {
    // Whatever else the button was given to do, it serves only the video.
    button->Clicked.UnsubscribeAll();
    button->Clicked.Subscribe([this] { Claim(); }).AddTo(*this);
}

void AdsButton::OnShow(const Context& context, TransitionMode) {
    handler = context.IsEmpty() ? nullptr : context.Require<std::shared_ptr<IRewardedAdHandler>>();
    const bool noAds = HasNoAds();
    claimText->SetEnabled(noAds);
    viewAdsText->SetEnabled(!noAds);
    if (viewDescriptionText) viewDescriptionText->SetEnabled(!noAds);
    // A reward without a video has no readiness to wait for, so the subscription below is skipped.
    if (noAds) return button->SetInteractable(true);

    App::RewardedAdsController().RewardedVideoReady.UntilPurge(*this).Subscribe(
        [this](bool ready) { button->SetInteractable(ready && handler && handler->IsAvailable()); });
}

void AdsButton::Claim() {
    if (!handler || !handler->IsAvailable()) return;
    // The handler leaves the member before OnSuccess runs, so a second click finds null and can't
    // give the reward twice.
    if (HasNoAds()) return std::exchange(handler, nullptr)->OnSuccess();

    IRewardedAdsController& ads = App::RewardedAdsController();
    const bool available = ads.IsRewardedVideoAvailable();
    // Logged whether or not there is a video, and before the next line empties the handler.
    AdAvailableEvent(handler->AdSource(), available).AutoLog();
    // Without a video the handler is kept, and the player can try again.
    if (available) ads.ShowRewardedVideo(std::exchange(handler, nullptr));
}

void PurchaseButton::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("button", button);
    fields("price", price);
}

void PurchaseButton::ShowProduct(const Product* product, TransitionMode mode) {
    // An empty context makes OnShow clear the product id and disable the button.
    Show(product ? Context(*product) : Context(), mode);
}

void PurchaseButton::Purchase() {
    if (productId) App::InApps().InitiatePurchase(std::string(*productId), purchaseContext);
}

void PurchaseButton::OnShow(const Context& context, TransitionMode) {
    const auto product = context.As<Product>();
    productId = product ? std::optional(product->id) : std::nullopt;
    button->SetInteractable(product.has_value());
    if (!product) return;

    price->Set(product->LocalizedPriceString());
    button->Clicked.UntilPurge(*this).Subscribe([this] { Purchase(); });
}

} // namespace Project
