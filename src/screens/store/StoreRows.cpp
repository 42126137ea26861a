/*
 * The rows that sell things in the store. Product rows cost money: a permanent one follows its
 * `Owned` stream and passes each value to `SetState`, which swaps the button for the final state,
 * and a bundle also takes its whole object away. `CombosPanel` shows its bundles and then reads
 * their states to decide on the title. Coin packs cost gems and are paid out right in the click
 * handler.
 */
#include "screens/store/StoreRows.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/App.h"
#include "app/Game.h"
#include "app/analytics/GemEvents.h"
#include "app/localization/CommonLocalizationKeys.h"
#include "app/session/SessionController.h"
#include "app/store/InAppStoreListener.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "presentation/ui/handlers/DecorationHandlers.h"
#include "presentation/widgets/PaymentButtons.h"
#include "world/cities/City.h"
#include "world/cities/IncomeController.h"
#include "world/money/AdsController.h"
#include "world/money/GemsController.h"
#include "world/money/MasterOfCoins.h"
#include "world/money/MoneyController.h"
#include "world/money/OfflineIncomeController.h"

namespace Project {

namespace {

// True as soon as either is owned, which is enough to withdraw a bundle that holds both.
Stream<bool> HasManagerOrLamb() {
    return Game::OfflineIncomeController().HasManager.CombineLatest(Game::MasterOfCoins().HasLamb,
                                                                    std::logical_or<bool>());
}

} // namespace

void ProductRow::Describe(Fields& fields) {
    UiElementsRoot::Describe(fields);
    fields("productId", productId);
    fields("purchaseButton", purchaseButton);
}

void ProductRow::ShowPrice() {
    purchaseButton->ShowProduct(App::InApps().GetProduct(productId));
}

void ProductRow::HideSelf(TransitionMode) {
    purchaseButton->Hide();
}

void PermanentLongreadPurchase::Describe(Fields& fields) {
    ProductRow::Describe(fields);
    fields("finalState", finalState);
}

// It may run several times in one showing, once for each value of `Owned`, so it sets both faces
// every time. The button's object is switched on before the price is shown on it.
void PermanentLongreadPurchase::SetState(bool purchased) {
    finalState->SetActive(purchased);
    purchaseButton->Object().SetActive(!purchased);
    purchased ? purchaseButton->Hide() : ShowPrice();
}

void PermanentLongreadPurchase::ShowSelf(const Context&, TransitionMode) {
    Owned().UntilPurge(*this).Subscribe([this](bool owned) { SetState(owned); });
}

Stream<bool> LambLongreadPurchase::Owned() const {
    return Game::MasterOfCoins().HasLamb;
}

Stream<bool> ManagerLongreadPurchase::Owned() const {
    return Game::OfflineIncomeController().HasManager;
}

Stream<bool> NoAdsLongreadPurchase::Owned() const {
    return Game::SessionController().AdsController().NoAds;
}

// `state` is kept for `CombosPanel`, which reads it through `State()` after showing the row.
void ComboLongreadPurchase::SetState(bool purchased) {
    state = purchased ? PurchaseState::Unavailable : PurchaseState::Available;
    PermanentLongreadPurchase::SetState(purchased);
    Object().SetActive(!purchased);
}

// A bundle found unavailable since it was last hidden stays off, without a new subscription.
void ComboLongreadPurchase::ShowSelf(const Context& context, TransitionMode mode) {
    if (state == PurchaseState::Unavailable) return Object().SetActive(false);
    PermanentLongreadPurchase::ShowSelf(context, mode);
}

// Forgetting the answer makes the next showing ask `Owned` afresh; otherwise the early return in
// `ShowSelf` would keep the row off.
void ComboLongreadPurchase::HideSelf(TransitionMode mode) {
    state = PurchaseState::Unknown;
    PermanentLongreadPurchase::HideSelf(mode);
}

Stream<bool> Longread::ComboManagerLamb::Owned() const {
    return HasManagerOrLamb();
}

Stream<bool> Longread::ComboManagerLambNoAds::Owned() const {
    // Any one of the three parts is enough: with no manager and no lamb but ads removed, the
    // result is still true and the bundle goes.
    return HasManagerOrLamb().CombineLatest(Game::SessionController().AdsController().NoAds, std::logical_or<bool>());
}

void CombosPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("title", title);
    fields("combos", combos);
}

// The bundles must be shown before the title is decided, because showing is what moves them out of
// `Unknown`. A bundle still `Unknown` doesn't count as on sale, and with no bundles at all the
// title is off.
void CombosPanel::OnShow(const Context&, TransitionMode) {
    for (const auto& combo : combos) combo->Show();
    title->SetActive(
        std::ranges::any_of(combos, [](const auto& combo) { return combo->State() == PurchaseState::Available; }));
}

void CombosPanel::OnHide(TransitionMode) {
    for (const auto& combo : combos) combo->Hide();
}

void CombosTitle::OnShow(const Context&, TransitionMode) {
    HasManagerOrLamb().UntilPurge(*this).Subscribe([this](bool owned) { Object().SetActive(!owned); });
}

void CoinsPurchasePanel::Describe(Fields& fields) {
    UiElementsRoot::Describe(fields);
    fields.Optional("priceInGems", priceInGems);
    fields("coinsAmount", coinsAmount);
    fields("description", description);
    fields.Optional("durationInHours", durationInHours);
    fields.Optional("hoursAmount", hoursAmount);
    fields.Optional("minutesAmount", minutesAmount);
    fields("gemsButton", gemsButton);
}

// The amount is worked out once per showing and captured by value, so the player receives exactly
// the coins on display even if the city's income changes in the meantime.
void CoinsPurchasePanel::ShowSelf(const Context&, TransitionMode) {
    const IncomeController& income = *Game::City().IncomeController();
    const BigNumber coins =
        durationInHours ? income.IncomeForHours(hoursAmount) : income.IncomeForMinutes(minutesAmount);
    coinsAmount->Set(coins.ShortName());
    description->Set(DurationText());

    gemsButton->Show(priceInGems);
    gemsButton->OnClick().UntilPurge(*this).Subscribe([this, coins] {
        // Gems are taken first. If that fails, no coins are added and no purchase is logged.
        if (!Game::GemsController().TrySpendGems(priceInGems)) return;
        Game::MoneyController().AddMoney(coins);
        CoinsPurchaseEventHandler(priceInGems, ItemId()).AutoLog();
    });
}

void CoinsPurchasePanel::HideSelf(TransitionMode) {
    gemsButton->Hide();
}

// Only hours have a singular, used for exactly 1; minutes take the plural word whatever the
// number.
std::string CoinsPurchasePanel::DurationText() const {
    const CommonLocalizationKeys& words = App::CommonLocalizationKeys();
    if (!durationInHours) return fmt::format("{} {}", minutesAmount, words.MinutesPlural());
    return fmt::format("{} {}", hoursAmount, hoursAmount == 1 ? words.HourSingular() : words.HoursPlural());
}

// This goes to analytics and isn't localized. The unit never changes form: 4 hours give
// `4_hours_coins` and 1 hour gives `1_hours_coins`.
std::string CoinsPurchasePanel::ItemId() const {
    return durationInHours ? fmt::format("{}_hours_coins", hoursAmount)
                           : fmt::format("{}_minutes_coins", minutesAmount);
}

void GemsGravityTest::Describe(Fields& fields) {
    fields("particles", particles);
    fields("rectTransform", rectTransform);
    fields("frame", frame);
}

// The overlap is tested afresh on every update, so the particles come back as soon as any part of
// the row is in the frame again.
void GemsGravityTest::OnUpdate() {
    OnCullStateChanged(!Overlaps(*rectTransform, *frame));
}

} // namespace Project
