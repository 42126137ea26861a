/*
 * Checks that a camera's conversions agree with the view it draws by, and that picking respects
 * place, turn, scale and enabling.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

using CameraTest = Testing::EngineTest;

TEST_F(CameraTest, ScreenPointsRaysAndTheDrawnViewAgree) {
    Use<Screen>().Resize(400, 800);
    Build(R"({ "Camera": { "target": { "size": [300, 100] } } })");
    const auto camera =
        Build(R"({ "at": [-50, 60, -50], "turn": [40, 45, 0], "Camera": { "size": 20 } })")->Get<Camera>();
    // The first camera draws into a target, so the second is the main one although it came later.
    EXPECT_EQ(Camera::Main(), camera);

    const Vec3 point(7, 3, -2);
    const Vec3 screen = camera->WorldToScreen(point);
    // 800 pixels show 2 * 20 units, so a unit is 20 pixels. The point lies (57 - 48) / sqrt(2) to
    // the right of the camera.
    EXPECT_NEAR(screen.x, 200 + 9 / std::sqrt(2.f) * 20, 0.01f);
    EXPECT_GT(camera->WorldToScreen(point + Vec3(0, 1, 0)).y, screen.y);
    EXPECT_LT(glm::distance(camera->ScreenToWorld(screen), point), 0.001f);
    const Vec2 drawn = camera->GetView().Matrix() * Vec4(point, 1);
    EXPECT_LT(glm::distance((drawn + 1.f) * Vec2(200, 400), Vec2(screen)), 0.01f);
}

TEST_F(CameraTest, PickingFindsTheNearestEnabledBoxInItsOwnFrame) {
    const auto far = Build(R"({ "at": [0, 0, 20], "BoxCollider": { "size": 4 } })")->Get<BoxCollider>();
    const auto near = Build(R"({ "at": [3, 0, 10], "turn": 90, "scale": 2, "BoxCollider": { "size": [1, 1, 4] } })");
    const Ray ray{{0, 1, 0}, {0, 0, 1}};

    EXPECT_EQ(Pick(ray), near->Get<BoxCollider>());
    // Turned and doubled, the box covers x -1 to 7 and z 9 to 11. Unturned, it would miss the ray.
    EXPECT_NEAR(*Pick(ray)->Hit(ray), 9, 0.001f);
    // Boxes stand on their position: the near one ends at y 2, the far one at 4.
    EXPECT_EQ(Pick({{0, 3, 0}, {0, 0, 1}}), far);
    EXPECT_FALSE(Pick({{0, 1, 0}, {0, 0, -1}}));
    near->SetActive(false);
    EXPECT_EQ(Pick(ray), far);
}

} // namespace
