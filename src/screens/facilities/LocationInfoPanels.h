#pragma once

#include "app/localization/LocalizableText.h"
#include "screens/facilities/LocationElement.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Project {

class LocationBehaviour;

/// The multiplier that adventures have won for the location, if any.
class LocationRewardPanel final : public UIElement {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(const Context& context, TransitionMode mode) override;

    Handle<Image> picture;
    Handle<Text> text;
};

/// What the location earns a minute.
class LocationIncomePanel final : public LocationElement, public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    std::vector<KeyValue> LocalizationKeyValue() const override { return {income.LocalizationKeyValue()}; }

private:
    void OnShow(const LocationPtr& location) override;

    Handle<Text> price;
    LocalizableText income;
};

/// The name and the description of the location's present look.
class GradeInfoPanel final : public LocationElement {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(const LocationPtr& location) override;
    void OnHide(TransitionMode) override { loading.Dispose(); }
    Routine UpdateValues(Handle<LocationBehaviour> site);

    Handle<Text> gradeName;
    Handle<Text> gradeDescription;
    Subscription loading;
};

} // namespace Project
