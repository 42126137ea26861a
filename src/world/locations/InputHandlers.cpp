/*
 * Turns taps on scene objects into screens of the UI. One handler chooses the screen from the
 * location's status, and the other shows a fixed one from its content. Both take their taps
 * through the same helper, which falls back to the handler's own object if no trigger is set.
 */
#include "world/locations/InputHandlers.h"

#include "core/input/PointerTriggers.h"
#include "engine/content/Fields.h"
#include "presentation/ui/UiManager.h"
#include "world/locations/LocationInstance.h"

namespace Project {
namespace {

Stream<PointerEvent> Taps(const Handle<SceneObject>& trigger, SceneObject& fallback) {
    return OnClickWithinThresholdAsObservable(trigger ? trigger : &fallback);
}

} // namespace

void LocationInputHandler::Describe(Fields& fields) {
    fields.Optional("clickTrigger", clickTrigger);
}

void LocationInputHandler::Initialize() {
    // The subscription is tied to both the behaviour and the entity, so it doesn't outlast either.
    Taps(clickTrigger, Object()).Subscribe([this] { OnClick(); }).AddTo(*this).AddTo(*entity);
}

void LocationInputHandler::OnClick() {
    // The location is looked up on each tap, so the status is the current one; a blocked location
    // ignores the tap.
    const auto location = entity->ExistingMainController<LocationInstance>();
    switch (location->Status()) {
        case LocationAvailabilityStatus::BlockedByLocation:
        case LocationAvailabilityStatus::BlockedByCity: return;
        case LocationAvailabilityStatus::Available:
            return UiManager::Instance()->ShowUiElements(UiElementType::Earnings);
        case LocationAvailabilityStatus::AlreadyOpened:
            return UiManager::Instance()->ShowUiElements(UiElementType::Location, location);
        default: throw std::out_of_range("A location has the status " + EnumName(location->Status()));
    }
}

void GenericInputHandler::Describe(Fields& fields) {
    fields.Optional("clickTrigger", clickTrigger);
    fields("elementType", elementType);
}

void GenericInputHandler::OnStart() {
    Taps(clickTrigger, Object()).Subscribe([this] { UiManager::Instance()->ShowUiElements(elementType); }).AddTo(*this);
}

} // namespace Project
