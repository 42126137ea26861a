#pragma once

#include "engine/content/Asset.h"
#include "presentation/ui/UiElementsRoot.h"
#include "screens/facilities/LocationElement.h"

namespace Engine {
class Image;
class MeshEffect;
class Text;
class TextMaterial;
} // namespace Engine

namespace Project {

class LocationEarningsPanel;

/// A row for each location of the city. It is where new ones are bought.
class EarningsScreen final : public GenericUIScreen {
public:
    void Describe(Fields& fields) override;
    UiElementType ElementType() const override { return UiElementType::Earnings; }

private:
    void OnCreated() override;
    void ShowSelf(const Context& context, TransitionMode mode) override;
    void HideSelf(TransitionMode mode) override;
    void SetBestWorst(const std::vector<LocationPtr>& cityLocations);
    void SetRowCount(std::size_t count);

    Handle<SceneObject> locationsRoot;
    TemplateRef rowTemplate;
    std::vector<Handle<LocationEarningsPanel>> locations;
};

/// What the trainings and the entrances earn a minute. It turns golden for the owner of the lamb.
class EarningsPanel final : public UiElementsRoot {
public:
    void Describe(Fields& fields) override;

private:
    void ShowSelf(const Context& context, TransitionMode mode) override;
    void HideSelf(TransitionMode) override {}
    void SetTrainingsIncome();

    Handle<Text> trainingsIncomeLabel;
    Handle<Text> trainingsIncome;
    Handle<Text> entrancesIncomeLabel;
    Handle<Text> entrancesIncome;
    Handle<MeshEffect> gradient;
    Handle<Image> lambPicture;
    std::shared_ptr<TextMaterial> lambFontsMaterial;
    std::shared_ptr<TextMaterial> noLambFontsMaterial;
};

} // namespace Project
