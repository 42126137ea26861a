/*
 * Runs the settings screen with its panels for sound and for the games service, and two standalone
 * buttons, for signing in and for the community chat. The screen shows and hides its panels along
 * with itself. Sound switches write straight to `Audio`. Signing in goes the other way round: a
 * tap only asks the service, and the views change when its `SignedIn` value does.
 */
#include "screens/application/SettingsScreen.h"

#include "app/App.h"
#include "app/cloud/AndroidPlayGamesServicesController.h"
#include "app/startup/AppConfig.h"
#include "app/store/InAppStoreListener.h"
#include "engine/content/Fields.h"
#include "engine/platform/Device.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/audio/Audio.h"
#include "presentation/widgets/Toggles.h"

namespace Project {
namespace {

// Shared by the settings panel and the main view's button, so both ask with the same
// interactivity.
void SignIn() {
    App::AndroidPlayGamesServices().SignIn(SignInInteractivity::CanPromptAlways);
}

} // namespace

void SettingsScreen::Describe(Fields& fields) {
    GenericUIScreen::Describe(fields);
    fields("androidSettingsPanel", androidSettingsPanel);
    fields.Optional("iOSSettingsPanel", iOSSettingsPanel);
    fields("audioSettingsPanel", audioSettingsPanel);
    fields("consentInfo", consentInfo);
    fields("privacyButton", privacyButton);
}

void SettingsScreen::OnStart() {
    privacyButton->Clicked.Subscribe([this] { ShowConsent(); }).AddTo(*this);
    // The field is optional, so the panel may be absent. Once destroyed it must not be used, which
    // is why `ShowSelf` and `HideSelf` leave it out.
    if (iOSSettingsPanel) iOSSettingsPanel->Object().Destroy();
}

void SettingsScreen::ShowSelf(const Context&, TransitionMode mode) {
    audioSettingsPanel->Show({}, mode);
    androidSettingsPanel->Show({}, mode);
}

void SettingsScreen::HideSelf(TransitionMode mode) {
    // `exchange` empties the member before the dialog is hidden, so the next `HideSelf` does not
    // hide the same one again. If no dialog was opened, nothing happens.
    if (const auto dialog = std::exchange(consentScreen, {})) dialog->Hide();
    audioSettingsPanel->Hide(mode);
    androidSettingsPanel->Hide(mode);
}

// Each tap creates a new dialog. Its handle is kept so that closing the settings closes the dialog
// too.
void SettingsScreen::ShowConsent() {
    consentScreen = UiManager::Instance()->InstantiateElement(consentInfo);
    consentScreen->Show();
}

void AudioSettingsPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("headerLocalizableText", headerLocalizableText);
    fields("musicLocalizableText", musicLocalizableText);
    fields("sfxLocalizableText", sfxLocalizableText);
    fields("headerText", headerText);
    fields("musicText", musicText);
    fields("sfxText", sfxText);
    fields("musicButton", musicButton);
    fields("sfxButton", sfxButton);
}

std::vector<KeyValue> AudioSettingsPanel::LocalizationKeyValue() const {
    return {headerLocalizableText.LocalizationKeyValue(), musicLocalizableText.LocalizationKeyValue(),
            sfxLocalizableText.LocalizationKeyValue()};
}

// The saved state is put into the switches before subscribing. `Skip(1)` then drops the value that
// `Selected` gives on subscription, so only later changes are written back to `Audio`.
void AudioSettingsPanel::OnStart() {
    musicButton->SetSelected(Audio::Instance()->IsMusicEnabled());
    sfxButton->SetSelected(Audio::Instance()->IsSFXEnabled());
    musicButton->Selected().Skip(1).Subscribe([](bool on) { Audio::Instance()->SetMusicEnabled(on); }).AddTo(*this);
    sfxButton->Selected().Skip(1).Subscribe([](bool on) { Audio::Instance()->SetSFXEnabled(on); }).AddTo(*this);
}

// Translated at each show rather than once, so a change of language is picked up the next time the
// panel opens.
void AudioSettingsPanel::OnShow(const Context&, TransitionMode) {
    headerText->Set(headerLocalizableText.Localize());
    musicText->Set(musicLocalizableText.Localize());
    sfxText->Set(sfxLocalizableText.Localize());
}

void AndroidSettingsPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("enabledPGSText", enabledPGSText);
    fields("disabledPGSText", disabledPGSText);
    fields("gameControllerEnabled", gameControllerEnabled);
    fields("gameControllerDisabled", gameControllerDisabled);
    fields("gameControllerPicture", gameControllerPicture);
    fields("pgsStateText", pgsStateText);
    fields("signedInRadioButton", signedInRadioButton);
    fields("restorePurchasesButton", restorePurchasesButton);
}

std::vector<KeyValue> AndroidSettingsPanel::LocalizationKeyValue() const {
    return {enabledPGSText.LocalizationKeyValue(), disabledPGSText.LocalizationKeyValue()};
}

// The radio button, picture and caption all follow the one `SignedIn` value, so they cannot
// disagree. Both subscriptions are made anew at each show and must end with the purge; otherwise
// one tap would restore purchases several times.
void AndroidSettingsPanel::OnShow(const Context&, TransitionMode) {
    App::AndroidPlayGamesServices().SignedIn.UntilPurge(*this).Subscribe([this](bool signedIn) {
        signedInRadioButton->SetSelected(signedIn);
        gameControllerPicture->SetSprite(signedIn ? gameControllerEnabled : gameControllerDisabled);
        pgsStateText->Set((signedIn ? enabledPGSText : disabledPGSText).Localize());
    });
    restorePurchasesButton->Clicked.UntilPurge(*this).Subscribe([] { App::InApps().RestorePurchases(); });
}

void AndroidSettingsPanel::OnChildClick(RadioButton&) {
    // Ignores a tap that arrives while the panel is not showing.
    if (!IsShowing()) return;
    auto& service = App::AndroidPlayGamesServices();
    // Nothing is redrawn here. A signed-in player who taps causes `SignOut`; once `SignedIn` turns
    // false, the subscription from `OnShow` clears the radio button.
    service.SignedIn.Value() ? service.SignOut() : SignIn();
}

// The fields are described although the panel does nothing here, since content may still contain
// it until the settings screen destroys it.
void IOSSettingsPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("enabledGCText", enabledGCText);
    fields("checkICloudText", checkICloudText);
    fields("disableGCText", disableGCText);
    fields("gcEnabled", gcEnabled);
    fields("gcDisabled", gcDisabled);
    fields("gcPicture", gcPicture);
    fields("gsStateText", gsStateText);
    fields("signedInRadioButton", signedInRadioButton);
    fields("restorePurchasesButton", restorePurchasesButton);
}

std::vector<KeyValue> IOSSettingsPanel::LocalizationKeyValue() const {
    return {enabledGCText.LocalizationKeyValue(), checkICloudText.LocalizationKeyValue(),
            disableGCText.LocalizationKeyValue()};
}

void AndroidPGSSignInButton::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("signInButton", signInButton);
}

void AndroidPGSSignInButton::OnStart() {
    signInButton->Clicked.Subscribe(SignIn).AddTo(*this);
}

// The tap is connected once in `OnStart`, but visibility is followed from each show: the button
// goes when the player signs in and comes back on signing out.
void AndroidPGSSignInButton::OnShow(const Context&, TransitionMode) {
    App::AndroidPlayGamesServices().SignedIn.UntilPurge(*this).Subscribe(
        [this](bool signedIn) { signInButton->Object().SetActive(!signedIn); });
}

void DiscordButton::Describe(Fields& fields) {
    fields("button", button);
}

void DiscordButton::OnStart() {
    // Returns before subscribing, so a hidden button has no handler that could open an empty link.
    if (AppConfig::DiscordURL().empty()) return button->Object().SetActive(false);
    button->Clicked.Subscribe([] { Use<Device>().OpenUrl(AppConfig::DiscordURL()); }).AddTo(*this);
}

} // namespace Project
