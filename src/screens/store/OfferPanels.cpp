/*
 * Each panel here sells one lasting product and has two faces, a purchase button and a final
 * state, of which one is on. A panel's `OnShow` decides which: `SetOwned(true)` if the product is
 * owned, otherwise `Offer`, which sets up the button and waits for ownership to turn true. The
 * lamb and no-ads panels also report their opening, and the origin they report goes on to the
 * button.
 */
#include "screens/store/OfferPanels.h"

#include <fmt/format.h>

#include "app/App.h"
#include "app/Game.h"
#include "app/analytics/AppEvents.h"
#include "app/session/SessionController.h"
#include "app/store/InAppStoreListener.h"
#include "app/store/Products.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "presentation/ui/AnimatedElements.h"
#include "presentation/widgets/Glyphs.h"
#include "presentation/widgets/PaymentButtons.h"
#include "world/money/AdsController.h"
#include "world/money/MasterOfCoins.h"
#include "world/money/OfferContexts.h"
#include "world/money/OfflineIncomeController.h"

namespace Project {

namespace {

/// Reports that an offer has opened, and returns what led to it.
template <class OfferContext>
std::string ReportOpening(UiElementType screen, const Context& context) {
    // A context without an `OfferContext` counts as an opening from the main screen, so the event
    // has an origin either way.
    std::string origin = EnumName(context.As<OfferContext>().value_or(OfferContext::MainScreen));
    ShowScreenEvent(EnumName(screen), origin).AutoLog();
    return origin;
}

} // namespace

void OfferPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("purchaseButton", purchaseButton);
    fields("finalState", finalState);
    fields("productId", productId);
}

// Call it only while the product isn't owned, since it begins by switching the button on. `First`
// lets through a single true, so a purchase made while the panel is open flips it to the final
// state once, and false values change nothing.
void OfferPanel::Offer(const Stream<bool>& owned, const std::string& origin) {
    SetOwned(false);
    purchaseButton->SetContext(origin);
    purchaseButton->ShowProduct(App::InApps().GetProduct(productId));
    owned.First(std::identity()).UntilPurge(*this).Subscribe([this] { SetOwned(true); });
}

void OfferPanel::SetOwned(bool owned) {
    purchaseButton->Object().SetActive(!owned);
    finalState->SetActive(owned);
}

// This also runs after a showing that went straight to the owned state and never gave the button a
// product.
void OfferPanel::OnHide(TransitionMode) {
    purchaseButton->Hide();
}

void LambPanel::Describe(Fields& fields) {
    OfferPanel::Describe(fields);
    fields("gems", gems);
    fields.Optional("gemsGlyphSize", gemsGlyphSize);
    fields("particles", particles);
    fields("particles2", particles2);
}

// The opening is reported before ownership is checked, so looking at a lamb that is already owned
// counts too. The gems text is also set in both cases, but the particles start only with a real
// offer.
void LambPanel::OnShow(const Context& context, TransitionMode) {
    const std::string origin = ReportOpening<LambOfferContext>(UiElementType::InAppLamb, context);
    // If the product's config isn't a `LambInApp`, the text keeps what it had. With the default
    // size and 500 gems it becomes the glyph inside `<size=71>` tags, followed by `+500`.
    if (const auto lamb = std::dynamic_pointer_cast<LambInApp>(App::InApps().GetConfig(ProductId()))) {
        gems->Set(fmt::format("<size={}>{}</size>+{}", gemsGlyphSize, Glyphs::GemBig, lamb->gems));
    }
    // The session is tested first, so `MasterOfCoins` isn't asked for while there is none. No
    // session shows the same face as an owned lamb.
    if (!Game::FindSessionController() || Game::MasterOfCoins().HasLamb.Value()) return SetOwned(true);

    Offer(Game::MasterOfCoins().HasLamb, origin);
    particles->Show();
    particles2->Show();
}

void LambPanel::OnHide(TransitionMode mode) {
    particles->Hide();
    particles2->Hide();
    OfferPanel::OnHide(mode);
}

void BuyManagerPanel::OnShow(const Context&, TransitionMode) {
    const Reactive<bool>& hasManager = Game::OfflineIncomeController().HasManager;
    // No opening is reported here, and the button gets an empty origin.
    hasManager.Value() ? SetOwned(true) : Offer(hasManager, {});
}

void NoAdsPanel::OnShow(const Context& context, TransitionMode) {
    const std::string origin = ReportOpening<NoAdsOfferContext>(UiElementType::InAppNoAds, context);
    const auto session = Game::FindSessionController();
    if (!session || session->AdsController().HasNoAds()) return SetOwned(true);
    Offer(session->AdsController().NoAds, origin);
}

} // namespace Project
