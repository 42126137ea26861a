/*
 * Tests clicks that count only within a travel limit, and a held pointer that repeats clicks.
 */
#include "core/input/PointerTriggers.h"

#include "core/CoreTest.h"
#include "engine/platform/Screen.h"

using namespace Core;

namespace {

using PointerTriggersTest = Testing::CoreTest;

TEST_F(PointerTriggersTest, AClickThatTravelledTooFarIsADrag) {
    Use<Screen>().Resize(400, 900);
    const auto object = SceneObject::Create("Gate");
    int clicks = 0;
    OnClickWithinThresholdAsObservable(object, 0.25f).Subscribe([&] { ++clicks; });
    // Travel is taken from the default press position at 0 as a share of the width: 100 of 400 is
    // exactly 0.25 and still a click, 101 is a drag.
    object->Get<IPointerClickHandler>()->OnPointerClick({.position = {100, 0}});
    object->Get<IPointerClickHandler>()->OnPointerClick({.position = {101, 0}});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTriggersTest, AHeldPointerRepeatsEverFaster) {
    const auto trigger = SceneObject::Create("Button")->Add<ObservableStickClickTrigger>();
    int clicks = 0;
    trigger->OnStickClickAsObservable().Subscribe([&] { ++clicks; });
    trigger->OnPointerDown({});
    RunSeconds(1);
    EXPECT_EQ(clicks, 4);
    RunSeconds(3);
    // Counts the fifth second alone, to compare with four clicks in the first.
    clicks = 0;
    RunSeconds(1);
    EXPECT_GE(clicks, 12);

    trigger->OnPointerUp({});
    clicks = 0;
    RunSeconds(1);
    EXPECT_EQ(clicks, 0);
}

} // namespace
