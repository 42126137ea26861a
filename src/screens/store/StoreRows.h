#pragma once

#include "presentation/ui/UiElementsRoot.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Project {

class GemsButton;
class PurchaseButton;

/// A row of the store that sells a product for money.
class ProductRow : public UiElementsRoot {
public:
    void Describe(Fields& fields) override;
    const std::string& ProductId() const { return productId; }

protected:
    void ShowPrice();
    void HideSelf(TransitionMode mode) override;

    Handle<PurchaseButton> purchaseButton;

private:
    std::string productId;
};

/// A pack of gems, which can be bought again and again.
class ConsumableProductPanel final : public ProductRow {
    void ShowSelf(const Context&, TransitionMode) override { ShowPrice(); }
};

/// A product that is bought once.
class PermanentLongreadPurchase : public ProductRow {
public:
    void Describe(Fields& fields) override;

protected:
    virtual Stream<bool> Owned() const = 0;
    virtual void SetState(bool purchased);
    void ShowSelf(const Context& context, TransitionMode mode) override;

private:
    Handle<SceneObject> finalState;
};

class LambLongreadPurchase final : public PermanentLongreadPurchase {
    Stream<bool> Owned() const override;
};

class ManagerLongreadPurchase final : public PermanentLongreadPurchase {
    Stream<bool> Owned() const override;
};

class NoAdsLongreadPurchase final : public PermanentLongreadPurchase {
    Stream<bool> Owned() const override;
};

enum class PurchaseState { Unknown, Available, Unavailable };

/// A bundle, which leaves the store once any part of it is owned.
class ComboLongreadPurchase : public PermanentLongreadPurchase {
public:
    PurchaseState State() const { return state; }

private:
    void SetState(bool purchased) override;
    void ShowSelf(const Context& context, TransitionMode mode) override;
    void HideSelf(TransitionMode mode) override;

    PurchaseState state = PurchaseState::Unknown;
};

/// These rows have the names of the products that they sell.
namespace Longread {

class ComboManagerLamb final : public ComboLongreadPurchase {
    Stream<bool> Owned() const override;
};

class ComboManagerLambNoAds final : public ComboLongreadPurchase {
    Stream<bool> Owned() const override;
};

} // namespace Longread

/// The bundles, under a title if any is on sale.
class CombosPanel final : public UIElement {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode mode) override;

    Handle<SceneObject> title;
    std::vector<Handle<ComboLongreadPurchase>> combos;
};

/// Keeps its object on only while a bundle can be bought.
class CombosTitle final : public UIElement {
    void OnShow(const Context& context, TransitionMode mode) override;
};

/// Sells what the city earns in some hours or minutes, for gems.
class CoinsPurchasePanel final : public UiElementsRoot {
public:
    void Describe(Fields& fields) override;

private:
    void ShowSelf(const Context& context, TransitionMode mode) override;
    void HideSelf(TransitionMode mode) override;
    std::string DurationText() const;
    std::string ItemId() const;

    int priceInGems = 100;
    Handle<Text> coinsAmount;
    Handle<Text> description;
    bool durationInHours = true;
    int hoursAmount = 0;
    int minutesAmount = 0;
    Handle<GemsButton> gemsButton;
};

/// Switches particles off while their row is scrolled out of its frame.
class GemsGravityTest final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnCullStateChanged(bool isCulled) { particles->SetActive(!isCulled); }

private:
    void OnUpdate() override;

    Handle<SceneObject> particles;
    Handle<RectTransform> rectTransform;
    Handle<RectTransform> frame;
};

} // namespace Project
