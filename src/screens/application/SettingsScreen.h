#pragma once

#include "app/localization/LocalizableText.h"
#include "presentation/ui/ChildEvents.h"
#include "presentation/ui/UiElementsRoot.h"
#include "presentation/ui/UiManager.h"

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Project {

class OnOffButton;
class RadioButton;

/// Sound, the cloud save, purchases and privacy.
class SettingsScreen final : public GenericUIScreen {
public:
    void Describe(Fields& fields) override;
    UiElementType ElementType() const override { return UiElementType::Settings; }

private:
    void OnStart() override;
    void ShowSelf(const Context& context, TransitionMode mode) override;
    void HideSelf(TransitionMode mode) override;
    void ShowConsent();

    Handle<UIElement> androidSettingsPanel;
    Handle<UIElement> iOSSettingsPanel;
    Handle<UIElement> audioSettingsPanel;
    ElementInfo consentInfo;
    Handle<Button> privacyButton;
    Handle<UIElement> consentScreen;
};

/// The switches for music and sounds.
class AudioSettingsPanel final : public UIElement, public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    std::vector<KeyValue> LocalizationKeyValue() const override;

private:
    void OnStart() override;
    void OnShow(const Context& context, TransitionMode mode) override;

    LocalizableText headerLocalizableText;
    LocalizableText musicLocalizableText;
    LocalizableText sfxLocalizableText;
    Handle<Text> headerText;
    Handle<Text> musicText;
    Handle<Text> sfxText;
    Handle<OnOffButton> musicButton;
    Handle<OnOffButton> sfxButton;
};

/// Signs in to the games service and out of it, and restores purchases.
class AndroidSettingsPanel final : public UIElement,
                                   public IChildClickHandler<RadioButton>,
                                   public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    std::vector<KeyValue> LocalizationKeyValue() const override;
    void OnChildClick(RadioButton& child) override;

private:
    void OnShow(const Context& context, TransitionMode mode) override;

    LocalizableText enabledPGSText;
    LocalizableText disabledPGSText;
    std::shared_ptr<Sprite> gameControllerEnabled;
    std::shared_ptr<Sprite> gameControllerDisabled;
    Handle<Image> gameControllerPicture;
    Handle<Text> pgsStateText;
    Handle<RadioButton> signedInRadioButton;
    Handle<Button> restorePurchasesButton;
};

/// The same panel for Apple devices. On this platform it does nothing, and the screen removes it.
class IOSSettingsPanel final : public UIElement,
                               public IChildClickHandler<RadioButton>,
                               public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    std::vector<KeyValue> LocalizationKeyValue() const override;
    void OnChildClick(RadioButton&) override {}

private:
    void OnShow(const Context&, TransitionMode) override {}

    LocalizableText enabledGCText;
    LocalizableText checkICloudText;
    LocalizableText disableGCText;
    std::shared_ptr<Sprite> gcEnabled;
    std::shared_ptr<Sprite> gcDisabled;
    Handle<Image> gcPicture;
    Handle<Text> gsStateText;
    Handle<RadioButton> signedInRadioButton;
    Handle<Button> restorePurchasesButton;
};

/// The main view's way to sign in, there for as long as the player is signed out.
class AndroidPGSSignInButton final : public UIElement {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnShow(const Context& context, TransitionMode mode) override;

    Handle<Button> signInButton;
};

/// Opens the community chat. Without a link its button is hidden.
class DiscordButton final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Handle<Button> button;
};

} // namespace Project
