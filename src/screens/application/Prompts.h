/*
 * Declares the prompts for quitting, rating and failed starts. The first two build on
 * `GenericUIScreen` and fill in its show and hide hooks, while the tech message is a plain
 * `UIElement` that handles `OnShow` itself.
 */
#pragma once

#include "app/input/InputInterfaces.h"
#include "app/localization/LocalizableText.h"
#include "presentation/ui/UiElementsRoot.h"

namespace Engine {
// Named only as a `Handle` parameter here, so a declaration is enough.
class Text;
}

namespace Project {

/// Asks whether to leave the game.
class QuitGameScreen final : public GenericUIScreen, public IBackButtonHandler {
public:
    void Describe(Fields& fields) override;
    UiElementType ElementType() const override { return UiElementType::QuitGame; }
    // Back means staying in the game; hiding also gives up the back button.
    void OnBackButton() override { Hide(); }

private:
    void OnCreated() override;
    void ShowSelf(const Context& context, TransitionMode mode) override;
    void HideSelf(TransitionMode mode) override;

    Handle<Button> quitGameButton;
};

/// Asks for a rating. Its close button declines.
class RateScreen final : public GenericUIScreen {
public:
    void Describe(Fields& fields) override;
    UiElementType ElementType() const override { return UiElementType::Rate; }

private:
    void OnStart() override;
    // Nothing to do per show: the buttons are connected once, in `OnStart`.
    void ShowSelf(const Context&, TransitionMode) override {}
    void HideSelf(TransitionMode) override {}
    void Accept();

    Handle<Button> rateButton;
};

/// Says why no session could start, for a `TechScreenMode`, and offers to try again or to update.
class TechMessageScreen final : public UIElement, public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    UiElementType ElementType() const override { return UiElementType::TechMessageScreen; }
    std::vector<KeyValue> LocalizationKeyValue() const override;

private:
    void OnShow(const Context& context, TransitionMode mode) override;
    // Both offers subscribe until the next purge, so they belong in `OnShow`, one per show.
    void OfferRetry(const LocalizableText& reason);
    void OfferUpdate(const LocalizableText& reason);

    LocalizableText noInternet;
    // Shown for `IncompatibleSave`; `earlyAccessOver` is the text for `ObsoleteVersion`. Both lead
    // to the store button, the other two texts to a retry.
    LocalizableText updateApp;
    LocalizableText earlyAccessOver;
    LocalizableText loadFailed;
    Handle<Text> text;
    Handle<Button> retryButton;
    Handle<Button> openMarketButton;
};

} // namespace Project
