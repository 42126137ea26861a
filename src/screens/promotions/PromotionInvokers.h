#pragma once

#include "presentation/effects/AngrySmileMessage.h"
#include "presentation/ui/UIElement.h"
#include "presentation/ui/UiManager.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Project {

/// The button of a promotion that is on offer. It is shown with that promotion, and opens its popup.
class PromotionInvoker : public UIElement {
public:
    void Describe(Fields& fields) override;

protected:
    void OnShow(const Context& context, TransitionMode mode) override;
    virtual void ShowPopup(const Context& promotion) = 0;

private:
    Handle<Button> button;
};

class GalleyPromotionInvoker final : public PromotionInvoker {
    void ShowPopup(const Context& promotion) override;
};

class PatronPromotionInvoker final : public PromotionInvoker {
    void ShowPopup(const Context& promotion) override;
};

/// Makes a popup of its own, also when the player taps a guest who is angry at the queue that it would shorten.
class FastPromotionInvoker : public PromotionInvoker {
public:
    void Describe(Fields& fields) override;

protected:
    explicit FastPromotionInvoker(AngrySmileSource complaint) : complaint(complaint) {}

private:
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode mode) override;
    void ShowPopup(const Context& promotion) override;

    AngrySmileSource complaint;
    ElementInfo popupTemplate;
    Handle<UIElement> popupInstance;
};

class FastEntrancePromotionInvoker final : public FastPromotionInvoker {
public:
    FastEntrancePromotionInvoker() : FastPromotionInvoker(AngrySmileSource::Entrance) {}
};

class FastTrainingsPromotionInvoker final : public FastPromotionInvoker {
public:
    FastTrainingsPromotionInvoker() : FastPromotionInvoker(AngrySmileSource::Workouts) {}
};

/// Counts down a running promotion. A tap takes the camera to where it works.
class ActivePromotionIndicator final : public UIElement {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode) override { promotionSource = {}; }
    void SetTime();
    void OnClick() const;

    Handle<Text> timerText;
    Handle<Button> button;
    Context promotionSource;
};

} // namespace Project
