#pragma once

#include "app/input/InputInterfaces.h"
#include "app/localization/LocalizableText.h"
#include "presentation/ui/UiElementsRoot.h"

namespace Engine {
class Text;
}

namespace Project {

class AdsButton;
class GemsButton;
class IRewardedAdHandler;
class OfflineIncomeController;

/// Greets a player whose game has just loaded. However it closes, it pays what was earned without them.
class WelcomeBackScreen final : public GenericUIScreen, public IBackButtonHandler {
public:
    void Describe(Fields& fields) override;
    UiElementType ElementType() const override { return UiElementType::WelcomeBack; }
    void OnBackButton() override;

    void Continue();
    void BackToWelcomePanel();

private:
    void OnCreated() override;
    void ShowSelf(const Context& context, TransitionMode mode) override;
    void HideSelf(TransitionMode mode) override;
    void ToManagerPanel();

    Handle<UIElement> welcomeBackPanel;
    Handle<UIElement> buyManagerPanel;
    Handle<Button> hireButton;
    Handle<Button> continueButton;
    Handle<Button> closeBuyManagerButton;

    /// That of the session that it was shown for.
    std::weak_ptr<OfflineIncomeController> offer;
};

/// The time away, what it earned, and the two ways to multiply that.
class WelcomeBackPanel final : public UiElementsRoot {
public:
    void Describe(Fields& fields) override;
    UiElementType ElementType() const override { return UiElementType::WelcomeBack; }

    void SetIncome();

private:
    class IncreaseOfflineIncome;

    void ShowSelf(const Context& context, TransitionMode mode) override;
    void HideSelf(TransitionMode mode) override;
    void ShowManager();
    void OnBonusChanged();

    Handle<Text> incomeText;
    Handle<Text> ifWithManagerText;
    LocalizableText ifWithManager;
    Handle<Text> youCanGetMoreText;
    Handle<Text> maxHoursText;
    Handle<Text> offlineDurationText;
    Handle<AdsButton> adsButton;
    Handle<GemsButton> gemsButton;
    Handle<SceneObject> hireButton;
    Handle<SceneObject> hiredState;

    std::weak_ptr<OfflineIncomeController> offlineIncomeController;
    std::shared_ptr<IRewardedAdHandler> incomeHandler;
};

} // namespace Project
