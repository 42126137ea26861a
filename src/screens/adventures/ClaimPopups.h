/*
 * Declares what the player sees when collecting an adventure's results: a popup for the outcome,
 * the rows for its heroes, and a popup for a hero gained. The first drives the other two, filling
 * the rows on show and opening the hero popup after a claim.
 */
#pragma once

#include "app/addressables/SpriteLoader.h"
#include "app/input/InputInterfaces.h"
#include "app/localization/LocalizableText.h"
#include "presentation/ui/FontInfo.h"
#include "presentation/ui/UIElement.h"
#include "screens/heroes/Forward.h"
#include "visitors/adventures/Adventure.h"
#include "visitors/heroes/Hero.h"

namespace Project {

class RewardInfoPanel;

/// How one hero did on an adventure. Its context is a `HeroResult`.
class HeroResultPanel final : public UIElement, public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    std::vector<KeyValue> LocalizationKeyValue() const override;

private:
    void OnShow(const Context& context, TransitionMode) override;
    void OnHide(TransitionMode mode) override;
    // Switches the images and texts one by one and leaves the element's own shown state alone.
    void SetPartsVisible(bool visible);

    std::shared_ptr<SkillsConfig> skillsConfig;
    std::shared_ptr<RanksConfig> ranksConfig;
    Handle<Image> skillBackground;
    Handle<Image> skillPicture;
    Handle<Text> skillText;
    Handle<Text> resultText;
    Handle<Image> portraitBackground;
    SpriteLoader portraitPicture;
    SpriteLoader wreathPicture;
    // Follows the number still missing for the next rank, inside the same brackets.
    LocalizableText tillNextReward;
    LocalizableText maxReward;
    // Applied to the bracketed line only, not to the joke above it. The content may leave it out.
    TextFormat format;
};

/// Introduces a hero who has just joined.
class HeroAsRewardPopup final : public TypedUIElement<HeroPtr> {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(const HeroPtr& hero) override;
    // Releases the portrait that the show loaded.
    void OnHide(TransitionMode) override { heroPortrait.Purge(); }

    Handle<Text> heroName;
    Handle<Text> heroDescription;
    SpriteLoader heroPortrait;
};

/// Tells how an adventure ended and hands out its rewards. The back key claims them too.
class ClaimAdventureRewardPopup final : public TypedUIElement<AdventurePtr>, public IBackButtonHandler {
public:
    void Describe(Fields& fields) override;
    void OnBackButton() override { Claim(); }

private:
    void OnStart() override;
    void OnShow(const AdventurePtr& context) override;
    void OnHide(TransitionMode) override;
    void ShowHeroResults();
    void ShowOutcome();
    void Claim();

    std::shared_ptr<RanksConfig> ranksConfig;
    // Opened only when a claim has made the hero list longer.
    Handle<HeroAsRewardPopup> heroAsRewardPopup;
    Handle<UIElement> adventurePicture;
    Handle<Text> titleText;
    Handle<Text> outcomeText;
    // A fixed set of rows, filled in the order of the results; spare ones are hidden.
    std::vector<Handle<HeroResultPanel>> heroResultPanels;
    Handle<Image> separator2;
    std::vector<Handle<RewardInfoPanel>> rewardInfos;
    SpriteLoader wreathPicture;
    Handle<Text> rankNumberText;
    Handle<Text> rankText;
    Handle<Button> claimButton;
    // Set from show to hide. Claim takes null to mean that there is nothing to collect.
    AdventurePtr adventure;
};

} // namespace Project
