/*
 * Checks the geometry of rounded boxes without a window or renderer: first which points Contains
 * accepts, then how many vertices a shadow needs when panels lie over it. The shadow test compares
 * vertex counts with a plain AddRounded mesh, not exact shapes.
 */
#include "engine/ui/UiMesh.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(UiMeshTest, ARoundedBoxHoldsWhatIsInsideItsCornersAndItsInset) {
    // Round at the top left only.
    const RoundedRect box{{{0, 0}, {100, 50}}, {20, 0, 0, 0}};
    // The round corner has its centre at (20, 30). (3, 47) is 24 away from it, beyond the radius
    // of 20, while (10, 40) is 14 away. An inset of 10 shrinks the radius to 10, so (15, 40), 11
    // away, falls outside. An inset of 30 leaves nothing of a box 50 high.
    const struct {
        Vec2 point;
        float inset;
        bool inside;
    } cases[] = {
        {{50, 25}, 0, true},   {{1, 1}, 0, true},     {{99, 49}, 0, true},   {{3, 47}, 0, false},
        {{10, 40}, 0, true},   {{101, 25}, 0, false}, {{50, -1}, 0, false},  {{4, 25}, 5, false},
        {{50, 25}, 30, false}, {{50, 25}, 20, true},  {{15, 40}, 10, false},
    };
    for (const auto& [point, inset, inside] : cases) {
        EXPECT_EQ(Contains(box, point, inset), inside) << point.x << ", " << point.y << " inset " << inset;
    }
}

TEST(UiMeshTest, AShadowLeavesOutOnlyWhatAPanelWholeCovers) {
    const RoundedRect shadow{{{0, -4}, {200, 96}}, Vec4(21)};
    const RoundedRect panel{{{0, 0}, {200, 100}}, Vec4(20)};
    UiMesh whole, under, uncovered, bare;
    whole.AddRounded(shadow, {}, Colour::White(), 24);
    under.AddRoundedUnder(shadow, Colour::White(), 24, std::span(&panel, 1), 1);
    // Too small to cover any piece of the shadow whole, so the count must stay that of the plain
    // mesh, just as with no panels at all.
    const RoundedRect small{{{50, 25}, {150, 75}}, Vec4(5)};
    uncovered.AddRoundedUnder(shadow, Colour::White(), 24, std::span(&small, 1), 1);
    bare.AddRoundedUnder(shadow, Colour::White(), 24, {}, 1);

    EXPECT_LT(under.vertices.size(), whole.vertices.size());
    EXPECT_EQ(uncovered.vertices.size(), whole.vertices.size());
    EXPECT_EQ(bare.vertices.size(), whole.vertices.size());
    // Its soft edge is all that is left, and that still fades out beyond the panel.
    EXPECT_TRUE(std::ranges::any_of(under.vertices, [](const UiVertex& vertex) { return vertex.colour.a == 0; }));
}

} // namespace
} // namespace Engine
