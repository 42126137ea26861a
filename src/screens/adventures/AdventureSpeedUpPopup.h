#pragma once

#include "app/addressables/SpriteLoader.h"
#include "core/time/DateTime.h"
#include "presentation/ui/UIElement.h"
#include "screens/heroes/Forward.h"
#include "screens/promotions/PromotionPositionInfo.h"
#include "visitors/adventures/Adventure.h"

namespace Project {

/// Offers to finish a running adventure for gems, or to shorten it for a video. It closes when the adventure ends.
class AdventureSpeedUpPopup final : public TypedUIElement<AdventurePtr> {
public:
    void Describe(Fields& fields) override;
    bool CanShow(const Context& context) const override;

private:
    class AdventureSpeedUpHandler;

    void OnShow(const AdventurePtr& context) override;
    void OnHide(TransitionMode) override;
    void ShowTimeLeft();
    void UpdateOffers();
    void OfferVideo();

    Handle<Text> adventureTitle;
    SpriteLoader picture;
    Handle<ProgressBar> progressBar;
    Handle<Text> timerText;
    Handle<RectTransform> gemsRegion;
    Handle<Image> gemsRegionBg;
    Handle<RegularGemsButton> gemsButton;
    /// Beside the video offer, and alone. Both are anchored like `gemsRegion`.
    PromotionPositionInfo gemsRegionPositions;
    Handle<SceneObject> adsRegion;
    Handle<Text> speedUpTimeText;
    Handle<AdsButton> adsButton;
    AdventurePtr adventure;
    /// What the player has been promised for the next video.
    TimeSpan speedUpTime;
};

} // namespace Project
