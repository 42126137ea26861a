#pragma once

#include "app/localization/LocalizableText.h"
#include "presentation/ui/ChildEvents.h"
#include "presentation/ui/UIElement.h"
#include "world/marketing/CampaignType.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Project {

class Marketing;
class ProgressBar;
class RegularPriceButton;
class TimerText;
struct ActiveCampaign;

/// The card of one campaign. It reports its clicks to the panel above it.
class CampaignElement final : public Behaviour, public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    std::vector<KeyValue> LocalizationKeyValue() const override;
    CampaignType Type() const { return type; }
    std::string Description() const { return description.Localize(); }
    void SetSelected(bool isSelected);

private:
    void OnCreated() override;

    CampaignType type = CampaignType::None;
    Handle<Button> button;
    Handle<Image> backImage;
    Handle<Image> frontImage;
    std::shared_ptr<Sprite> backSelected, frontSelected;
    std::shared_ptr<Sprite> backDisabled, frontDisabled;
    Handle<Text> selectedHeader;
    Handle<Text> disabledHeader;
    LocalizableText header;
    LocalizableText description;
};

/// Lets the player choose and start a campaign, and counts down the one that runs.
class CampaignsPanel final : public UIElement, public IChildClickHandler<CampaignElement> {
public:
    void Describe(Fields& fields) override;
    void OnChildClick(CampaignElement& card) override;

private:
    void OnCreated() override;
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode mode) override;
    void SetAvailableState();
    void SetActiveState(const ActiveCampaign& campaign);
    void SelectCampaign(CampaignType type);
    void ShowDuration();
    /// Null if no card has the type.
    Handle<CampaignElement> GetElement(CampaignType type) const;

    std::vector<Handle<CampaignElement>> campaigns;
    Handle<ProgressBar> campaignProgress;
    Handle<TimerText> timerText;
    Handle<Text> campaignEffect;
    Handle<Text> campaignDescription;
    Handle<RegularPriceButton> priceButton;
    Handle<CanvasGroup> campaignsAvailableState;
    Handle<CanvasGroup> campaignActiveState;
    /// Never offered to the player.
    Handle<Button> forceStopCampaign;
    std::shared_ptr<Marketing> marketing;
    /// Kept from one showing to the next.
    CampaignType selectedType = CampaignType::None;
};

} // namespace Project
