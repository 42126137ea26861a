#pragma once

#include "app/localization/LocalizableText.h"
#include "screens/facilities/LocationElement.h"
#include "world/locations/LocationType.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Project {

class PriceButton;

/// One row of the earnings screen: a location's figures, or its price, or why it can't be bought yet.
class LocationEarningsPanel final : public LocationElement, public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    std::vector<KeyValue> LocalizationKeyValue() const override;
    /// Ends the buy button's input tag, so that a lesson can ask for this row's.
    void SetNumber(int number);
    // A mark lasts until the next show.
    void SetAsBest();
    void SetAsWorst();

private:
    void OnShow(const LocationPtr& location) override;
    void OnHide(TransitionMode mode) override;
    void SetState(LocationAvailabilityStatus status);
    void SetFigures();
    void Buy();

    Handle<Text> locationName;
    Handle<Image> locationPicture;
    Handle<Text> levelText;
    LocalizableText cost, income, maxGuests;
    Handle<Text> costText, incomeText, maxGuestsText;
    Handle<PriceButton> buyButton;
    Handle<SceneObject> blockedByLocation;
    Handle<SceneObject> blockedByCity;
    Handle<SceneObject> best;
    Handle<SceneObject> worst;
    LocationPtr locationInstance;
};

} // namespace Project
