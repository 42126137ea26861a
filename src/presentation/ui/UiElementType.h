#pragma once

#include "core/Namespaces.h"
#include "engine/base/Enum.h"

namespace Project {

/// The screens and groups of elements that the UI manager shows and hides. One `SoloOpenScreen` is open at a time.
NAMED_FLAGS(UiElementType, std::int32_t, Unknown = 1 << 0, Location = 1 << 1, GameView = 1 << 2, Marketing = 1 << 3,
            UiBackground = 1 << 4, UiBackground2 = 1 << 5, Earnings = 1 << 6, Lockers = 1 << 7, EntranceZone = 1 << 8,
            WelcomeBack = 1 << 9, TechMessageScreen = 1 << 10, Relocation = 1 << 11, Loading = 1 << 12,
            GalleyPopup = 1 << 13, PatronPopup = 1 << 14, DebugAd = 1 << 15, PopupBackground = 1 << 16,
            Tutorial = 1 << 17, RelocationLoading = 1 << 18, Quests = 1 << 19, Store = 1 << 20, InAppManager = 1 << 21,
            Settings = 1 << 22, InAppNoAds = 1 << 23, InAppLamb = 1 << 24, VipCampaign = 1 << 25, QuitGame = 1 << 26,
            HeroesAdventures = 1 << 27, Rate = 1 << 28, Stable = 1 << 29, Tents = 1 << 30, Screens = 0x7FE86BCA,
            SoloOpenScreen = 0x7FF86BCA, All = 0x7FFFFFFF);

} // namespace Project
