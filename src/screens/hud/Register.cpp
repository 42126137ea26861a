/*
 * Adds the display's elements and the alarm effects to the given types. The abstract AlarmHandler
 * is left out, as only its subclasses can be created.
 */
#include "screens/hud/Register.h"

#include "engine/content/Types.h"
#include "screens/hud/Alarms.h"
#include "screens/hud/GameView.h"
#include "screens/hud/SaveFailureNotice.h"

namespace Project {

void RegisterHud(Types& types) {
    types.Add<GameViewElements, MoneyPanel, IncomeRewardIndicator, PurchasesPanel, UselessButton, SaveFailureNotice>();
    types.Add<AlarmElement, MoveTweenAlarm, SpriteSwapAlarm, SwitchBehaviourAlarm>();
}

} // namespace Project
