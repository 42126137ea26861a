/*
 * Links promotions on the main view to their popups and to the places where they work. An invoker
 * gets its promotion as a context and hands the same context to ShowPopup on a click; the galley
 * and patron ones go through UiManager's element types, while the fast ones create and own an
 * instance. ActivePromotionIndicator stores its context for as long as it is shown, for both the
 * countdown and the tap.
 */
#include "screens/promotions/PromotionInvokers.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/App.h"
#include "app/Game.h"
#include "app/input/InputController.h"
#include "app/scenarios/Tutorial.h"
#include "engine/content/Fields.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "presentation/camera/CameraController.h"
#include "screens/promotions/PromotionContext.h"
#include "world/cities/City.h"
#include "world/cities/LocationsController.h"
#include "world/entrances/EntranceZone.h"
#include "world/locations/LocationInstance.h"
#include "world/promotions/FastTrainingsPromotion.h"

namespace Project {

namespace {

constexpr float ClockInterval = 0.5f;
constexpr float CameraMoveDuration = 0.2f;

} // namespace

void PromotionInvoker::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("button", button);
}

void PromotionInvoker::OnShow(const Context& context, TransitionMode) {
    // The context is captured by value, because the click comes long after the reference passed in
    // here has ended.
    button->Clicked.UntilPurge(*this).Subscribe([this, context] { ShowPopup(context); });
}

void GalleyPromotionInvoker::ShowPopup(const Context& promotion) {
    UiManager::Instance()->ShowUiElements(UiElementType::GalleyPopup, promotion);
}

void PatronPromotionInvoker::ShowPopup(const Context& promotion) {
    UiManager::Instance()->ShowUiElements(UiElementType::PatronPopup, promotion);
}

void FastPromotionInvoker::Describe(Fields& fields) {
    PromotionInvoker::Describe(fields);
    fields("popupTemplate", popupTemplate);
}

void FastPromotionInvoker::OnShow(const Context& context, TransitionMode mode) {
    PromotionInvoker::OnShow(context, mode);
    Game::MessageBroker().Receive<AngrySmileMessage>().UntilPurge(*this).Subscribe(
        [this, context](const AngrySmileMessage& message) {
            // Messages from every source arrive here, so each invoker answers only to the
            // complaint given to its constructor.
            if (message.source == complaint) ShowPopup(context);
        });
    // The popup counts as no screen, so a lesson may begin under it; once the lesson takes the input over, the
    // popup would cover what it points at and could not be closed.
    Frame::Every().UntilPurge(*this).Subscribe([this] {
        // The cheap tests come first: the tutorial is looked up only while a popup is showing and
        // the input is restricted.
        if (!popupInstance || !popupInstance->IsShowing() || !App::InputController().IsRestricted()) return;
        const auto tutorial = Game::FindTutorial();
        if (tutorial && tutorial->IsAnyScenarioActive()) std::exchange(popupInstance, nullptr)->Hide();
    });
}

void FastPromotionInvoker::OnHide(TransitionMode) {
    // The exchange empties the field before Hide runs, so ShowPopup can make a new instance
    // afterwards.
    if (const auto popup = std::exchange(popupInstance, nullptr)) popup->Hide();
}

void FastPromotionInvoker::ShowPopup(const Context& promotion) {
    // Both the button and an angry guest lead here, so a popup that is already held blocks a
    // second one. The message may also come when the promotion is no longer on offer, hence the
    // state check.
    if (popupInstance || PromotionOf(promotion)->State.Value() != PromotionState::Available) return;
    popupInstance = UiManager::Instance()->InstantiateElement(popupTemplate);
    popupInstance->Show(promotion);
}

void ActivePromotionIndicator::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("timerText", timerText);
    fields("button", button);
}

void ActivePromotionIndicator::OnStart() {
    button->Clicked.Subscribe([this] { OnClick(); }).AddTo(*this);
}

void ActivePromotionIndicator::OnShow(const Context& context, TransitionMode) {
    promotionSource = context;
    // StartWith sets the text at once; without it the label would keep its old text until the
    // first interval had passed.
    Frame::Interval(ClockInterval).StartWith({}).UntilPurge(*this).Subscribe([this] { SetTime(); });
}

void ActivePromotionIndicator::SetTime() {
    // A tick may come after the promotion has run out, so negative time is held at 0:00. The
    // seconds are padded to two digits: 65 seconds read as 1:05.
    const TimeSpan left = std::max(PromotionOf(promotionSource)->TimeLeft(), TimeSpan());
    timerText->Set(fmt::format("{}:{:02}", left.Minutes(), left.Seconds()));
}

void ActivePromotionIndicator::OnClick() const {
    // An entrance zone is itself the place, while fast trainings lead to the location that
    // triggered them. Any other promotion leaves place null, and the tap does nothing.
    std::shared_ptr<MainController> place = promotionSource.As<std::shared_ptr<EntranceZone>>();
    if (const auto trainings = promotionSource.As<std::shared_ptr<FastTrainingsPromotion>>()) {
        place = Game::City().LocationsController()->GetLocationInstance(trainings->TriggeredLocation());
    }
    if (place) App::CameraController().SetPositionDurationBased(place->Position(), CameraMoveDuration);
}

} // namespace Project
