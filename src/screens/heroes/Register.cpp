/*
 * Adds the element types of the heroes' screens and of the adventures' screens to the registry
 * passed in. The groups run from the screens and HUD buttons through the hero and training panels
 * to the adventures. Nothing is created or shown here.
 */
#include "screens/heroes/Register.h"

#include "screens/adventures/AdventureCard.h"
#include "screens/adventures/AdventureCardStates.h"
#include "screens/adventures/AdventureSpeedUpPopup.h"
#include "screens/adventures/AdventuresPanel.h"
#include "screens/adventures/ClaimPopups.h"
#include "screens/adventures/HeroSlots.h"
#include "screens/adventures/RewardInfos.h"
#include "screens/heroes/HeroPopup.h"
#include "screens/heroes/HeroesAdventuresScreen.h"
#include "screens/heroes/HeroesPage.h"
#include "screens/heroes/HudButtons.h"
#include "screens/heroes/SkillPanels.h"
#include "screens/heroes/Trainings.h"

namespace Project {

void RegisterHeroScreens(Types& types) {
    // `HeroesAdventuresScreen` and `HeroScreen` both report `UiElementType::HeroesAdventures`, so
    // that value alone does not tell them apart.
    types.Add<HeroesAdventuresScreen, HeroScreen, ModeButton, SwitchHeroesAdventuresButton>();
    types.Add<Shine, HeroesButtonActivator, AdventuresButtonActivator, AdventuresTimerText>();

    // `HeroPopupTrainingPanel` is listed beside `HeroPopup`, as the popup only holds handles to
    // its rows.
    types.Add<HeroesTrainingPanel, HeroTrainingPanel, LockedHeroesPanel, HeroPopup, HeroPopupTrainingPanel>();
    types.Add<PickSkillTrainingPanel, SkillTrainingPanel, DisabledSkill, SkillTrainingInProgressPanel>();
    types.Add<TrainingsPanel, TrainingsPopup>();

    // From here on the types belong to the adventures, which have no registration of their own in
    // this function's callers' view beyond these lists.
    types.Add<AdventuresPanel, AdventurePanel, AdventurePicture, AdventureExpandedPanel>();
    types.Add<AvailableAdventureState, InProgressAdventureState, ClaimAdventureState>();
    types.Add<AvailableExpandedAdventureState, InProgressExpandedAdventureState, RewardInfoPanel, RewardsInfoPanel>();
    types.Add<AssignHeroPanel, AssignHeroSelector, SelectHeroPanel, RemoveHeroPanel, NoHeroesPanel>();
    types.Add<ClaimAdventureRewardPopup, HeroResultPanel, HeroAsRewardPopup, AdventureSpeedUpPopup>();
}

} // namespace Project
