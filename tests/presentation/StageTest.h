/*
 * Sets up the ground shared by the tests that need cameras: core and presentation types are
 * registered, the camera objects are built, and the controller is published in AppServices before
 * it is initialized and activated. Derived fixtures add their own content afterwards, so their
 * constructors can already count on a running main camera.
 */
#pragma once

#include "app/AppServices.h"
#include "core/Register.h"
#include "core/assets/AssetSystem.h"
#include "engine/render/Camera.h"
#include "presentation/Register.h"
#include "presentation/camera/CameraController.h"
#include "support/EngineTest.h"

namespace Testing {

using namespace Project;

/// The game's cameras and asset system, without the rest of the game.
class StageTest : public EngineTest {
protected:
    StageTest() {
        // Types are registered before Build, which refers to components by name.
        RegisterCore(Types());
        RegisterPresentation(Types());
        AddGameContent();
        Build(R"({ "use": "Cameras", "TouchGestures": {} })");
        cameras = Use<AppServices>().cameraController = std::make_shared<CameraController>();
        cameras->Initialize();
        cameras->Activate();
        camera = cameras->MainCamera();
    }

    static void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 0.01f) {
        EXPECT_LE(glm::distance(actual, expected), tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
    }

    std::shared_ptr<CameraController> cameras;
    Handle<Camera> camera;
};

} // namespace Testing
