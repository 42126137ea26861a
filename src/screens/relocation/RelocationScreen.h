#pragma once

#include "app/addressables/SpriteLoader.h"
#include "app/localization/LocalizableText.h"
#include "presentation/ui/UiElementsRoot.h"

namespace Engine {
class Text;
}

namespace Project {

class City;
class PriceButton;
class SelectionIndicator;

/// The page of one city or, with no context, of whatever lies beyond the last.
class CityPanel final : public UIElement, public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    std::vector<KeyValue> LocalizationKeyValue() const override;

private:
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode mode) override;
    void ShowCity(const City& city);
    void Fill(const LocalizableText& name, const LocalizableText& description, const AssetRef<Sprite>& picture,
              std::string_view incomeFactor);

    Handle<Text> nameText;
    Handle<Text> descriptionText;
    Handle<Text> incomeText;
    SpriteLoader cityPicture;
    Handle<PriceButton> buyButton;
    Handle<SceneObject> finalState;
    LocalizableText hiddenName;
    LocalizableText hiddenDescription;
    AssetRef<Sprite> hiddenSprite;
};

/// Pages through the cities as far as the next one, and sells the move there.
class RelocationScreen final : public GenericUIScreen {
public:
    void Describe(Fields& fields) override;
    UiElementType ElementType() const override { return UiElementType::Relocation; }

private:
    void OnCreated() override;
    void ShowSelf(const Context& context, TransitionMode mode) override;
    void HideSelf(TransitionMode mode) override;
    void TurnPage(TransitionMode direction);
    void ShowPage(TransitionMode mode);
    void SetButtons();
    bool HasNextPage() const;

    Handle<CityPanel> cityPanel;
    Handle<Button> toPreviousButton;
    Handle<Button> toNextButton;
    float showCityPanelDelay = 0.3f;
    Handle<SelectionIndicator> selectionIndicator;

    /// One past the last city for the page beyond it.
    int currentCityIndex = 0;
    Subscription pageChange;
};

} // namespace Project
