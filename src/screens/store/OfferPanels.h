#pragma once

#include "presentation/ui/UIElement.h"

namespace Engine {
class Text;
}

namespace Project {

class ParticlesElement;
class PurchaseButton;

/// Offers one lasting product, or shows that it is owned.
class OfferPanel : public UIElement {
public:
    void Describe(Fields& fields) override;
    const std::string& ProductId() const { return productId; }

protected:
    /// `origin` tells analytics what led to the offer.
    void Offer(const Stream<bool>& owned, const std::string& origin);
    void SetOwned(bool owned);
    void OnHide(TransitionMode mode) override;

private:
    Handle<PurchaseButton> purchaseButton;
    Handle<SceneObject> finalState;
    std::string productId;
};

/// The offer of the lamb. Its context is a `LambOfferContext`.
class LambPanel final : public OfferPanel {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode mode) override;

    Handle<Text> gems;
    int gemsGlyphSize = 71;
    Handle<ParticlesElement> particles;
    Handle<ParticlesElement> particles2;
};

/// The offer of the manager.
class BuyManagerPanel final : public OfferPanel {
    void OnShow(const Context& context, TransitionMode mode) override;
};

/// The offer of a game without ads. Its context is a `NoAdsOfferContext`.
class NoAdsPanel final : public OfferPanel {
    void OnShow(const Context& context, TransitionMode mode) override;
};

} // namespace Project
