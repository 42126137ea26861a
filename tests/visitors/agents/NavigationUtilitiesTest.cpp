/*
 * Builds small scenes from JSON, lets frames run, and checks what the navigation and picture
 * components did to them. A scene has to be built before frames run, since results are read from
 * the objects and the log afterwards.
 */
#include "visitors/agents/NavigationUtilities.h"

#include "engine/navigation/NavMeshMarkers.h"
#include "engine/render/SpriteRenderer.h"
#include "visitors/VisitorsTest.h"

namespace Project {
namespace {

using NavigationUtilitiesTest = Testing::VisitorsTest;
using testing::StartsWith;

TEST_F(NavigationUtilitiesTest, AnObstacleRootThatIsNotSetIsFoundByName) {
    const auto house = Build(R"({ "NavMeshComplexObstacleController": {},
        "children": [{ "name": "Walls NavMesh", "obstacle": [2, 2] }, { "name": "Shed", "obstacle": [2, 2] }] })");
    const auto obstacles = house->GetAllInChildren<NavMeshObstacle>();
    // Both obstacles start switched off, so one found enabled later can only have been switched on
    // by the controller, which picks "Walls NavMesh" and leaves "Shed" alone.
    for (const auto& obstacle : obstacles) obstacle->SetEnabled(false);
    RunFrames();
    EXPECT_TRUE(obstacles.at(0)->IsEnabled());
    EXPECT_FALSE(obstacles.at(1)->IsEnabled());
    EXPECT_THAT(log.Take(), testing::ElementsAre(StartsWith("Не установили"), StartsWith("Нашли")));
}

TEST_F(NavigationUtilitiesTest, ASourceNeedsAMesh) {
    const auto floor = Build(R"({ "shape": "box", "colour": "white", "NavMeshSource": { "area": "InsideBuilding" } })");
    EXPECT_EQ(floor->Get<NavMeshSource>()->GetSource().value().area, 3);
    // With no shape on the object there is nothing to take a mesh from, and the source comes back
    // empty.
    EXPECT_FALSE(Build(R"({ "NavMeshSource": {} })")->Get<NavMeshSource>()->GetSource());
}

TEST_F(NavigationUtilitiesTest, APictureKeepsItsPlaceAndOrderHoweverItsObjectTurns) {
    const auto sign = Build(R"({ "at": [1, 0, 2.51], "AdjustPicture": { "picture": "Picture", "offset": [1, 3, 0] },
        "AdjustSortingLayer": { "spriteRenderer": "Picture" },
        "children": [{ "name": "Picture", "SpriteRenderer": { "sprite": "dot.svg" } }] })");
    // The offset is not turned with the object: (1, 0, 2.51) plus (1, 3, 0) stays (2, 3, 2.51).
    sign->SetRotation(Euler({0, 90, 0}));
    RunFrames();
    const auto picture = sign->Find("Picture");
    EXPECT_THAT(picture->Position(), Testing::IsAt(Vec3(2, 3, 2.51f)));
    EXPECT_THAT(picture->Forward(), Testing::IsAt(Vec3(0, 0, 1)));
    EXPECT_EQ(picture->Get<SpriteRenderer>()->sortingOrder, -75);
}

} // namespace
} // namespace Project
