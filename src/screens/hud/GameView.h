#pragma once

#include "app/input/InputInterfaces.h"
#include "presentation/ui/UiElementsRoot.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Project {

class TimerText;

/// The buttons and panels over the city. The back key asks here whether to quit.
class GameViewElements final : public UiElementsRoot, public IBackButtonHandler {
public:
    void Describe(Fields& fields) override;
    UiElementType ElementType() const override { return UiElementType::GameView; }
    void OnBackButton() override;

private:
    void ShowSelf(const Context& context, TransitionMode mode) override;
    void HideSelf(TransitionMode mode) override;

    Handle<UIElement> androidPGSButton;
};

/// The city's coins and the player's gems.
class MoneyPanel final : public UiElementsRoot {
public:
    void Describe(Fields& fields) override;
    UiElementType ElementType() const override { return UiElementType::GameView; }

private:
    void ShowSelf(const Context& context, TransitionMode mode) override;
    void HideSelf(TransitionMode) override {}

    Handle<Text> moneyText;
    Handle<Text> gemsText;
};

/// Counts down the income reward while one runs.
class IncomeRewardIndicator final : public UIElement {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode mode) override;
    void OnIncomeRewardStatus(bool isRunning);

    Handle<Image> background;
    Handle<TimerText> timerText;
};

/// Shortcuts to the offers that the player doesn't own yet.
class PurchasesPanel final : public UIElement {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(const Context& context, TransitionMode mode) override;

    Handle<SceneObject> manager;
    Handle<SceneObject> noAds;
    Handle<SceneObject> lamb;
};

/// Leads to our other game, if the settings link to it and the player doesn't have it.
class UselessButton final : public UIElement {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnShow(const Context& context, TransitionMode mode) override;
    static bool TrundleIsInstalled();
    static void OpenStorePage();

    Handle<Button> button;
};

} // namespace Project
