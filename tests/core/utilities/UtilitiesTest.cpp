/*
 * Pins down the edges of small helpers: where a walk through a list wraps, what a random choice
 * may return, how texts are cut, and how the later of two TimeCounters gives way. The first three
 * tests work on plain values, while the last needs a scene and running frames.
 */
#include <set>

#include "core/CoreTest.h"
#include "core/time/TimeCounter.h"
#include "core/utilities/Lists.h"
#include "core/utilities/SceneUtilities.h"
#include "core/utilities/Strings.h"

namespace Core {
namespace {

using Utilities = Testing::CoreTest;

TEST_F(Utilities, SteppingThroughAListGoesRoundAndStartsAtTheFirst) {
    const std::vector list{1, 2, 3};
    // 9 is not in the list, so stepping forward and stepping back both land on 1.
    for (const auto& [current, next, previous] : {std::tuple(1, 2, 3), {2, 3, 1}, {3, 1, 2}, {9, 1, 1}}) {
        EXPECT_EQ(NextOrFirst(list, current), next);
        EXPECT_EQ(PreviousOrLast(list, current), previous);
    }
    EXPECT_EQ(NextOrFirst(std::vector<int>(), 1), 0);
}

TEST_F(Utilities, RandomPicksReachEveryElementAndRepeatNone) {
    const std::vector list{1, 2, 3, 4, 5};
    EXPECT_EQ(ChooseRandomElements(list, 5), list);
    std::set<int> odd, leading;
    for (int i = 0; i < 100; ++i) {
        odd.insert(RandomElement(list | std::views::filter([](int n) { return n % 2 == 1; })));
        const auto chosen = ChooseRandomElements(list, 3);
        ASSERT_EQ(std::set(chosen.begin(), chosen.end()).size(), 3u);
        leading.insert(chosen.front());
    }
    EXPECT_EQ(odd, (std::set{1, 3, 5}));
    // With even picks, the chance that one of five values never leads in 100 rounds is about 5 *
    // 0.8^100, or one in a billion.
    EXPECT_EQ(leading.size(), 5u);
}

TEST_F(Utilities, TextsAreCutAndNumeralsSpelled) {
    for (const auto& [number, roman] :
         {std::pair(0, ""), {4000, ""}, {-1, ""}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}}) {
        EXPECT_EQ(RomanNumbers::ToRoman(number), roman);
    }
    // One cut is at the first separator and the other at the last, giving a and c; without a
    // separator both return the whole text.
    EXPECT_EQ(SubstringBefore("a_b_c", '_') + SubstringAfter("a_b_c", '_'), "ac");
    EXPECT_EQ(SubstringBefore("ab", '_') + SubstringAfter("ab", '_'), "abab");
    EXPECT_EQ(ReplaceAll("a-a", "a", "aa"), "aa-aa");
}

TEST_F(Utilities, ASecondSingletonRemovesItself) {
    const auto first = SceneObject::Create("First")->Add<TimeCounter>();
    const auto second = SceneObject::Create("Second", &first->Object())->Add<TimeCounter>();
    EXPECT_EQ(GetInUpperHierarchy<TimeCounter>(*second), first);
    EXPECT_FALSE(GetInUpperHierarchy<TimeCounter>(*first));
    // The lookups above still need *second, so the frames that make it disappear come after them.
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(TimeCounter::Instance(), first);
}

} // namespace
} // namespace Core
