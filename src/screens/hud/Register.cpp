#include "screens/hud/Register.h"

#include "engine/content/Types.h"
#include "screens/hud/Alarms.h"
#include "screens/hud/GameView.h"

namespace Project {

void RegisterHud(Types& types) {
    types.Add<GameViewElements, MoneyPanel, IncomeRewardIndicator, PurchasesPanel, UselessButton>();
    types.Add<AlarmElement, MoveTweenAlarm, SpriteSwapAlarm, SwitchBehaviourAlarm>();
}

} // namespace Project
