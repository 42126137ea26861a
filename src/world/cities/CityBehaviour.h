#pragma once

#include "engine/scene/Behaviour.h"
#include "presentation/camera/CameraController.h"

namespace Project {

/// The places in a city's scene that the game itself needs to know.
class CityBehaviour final : public Behaviour, public ICameraFocus {
public:
    void Describe(Fields& fields) override;
    Handle<SceneObject> GetTarget() const override { return cameraFocusPosition; }

    Handle<SceneObject> cameraFocusPosition;
    Handle<SceneObject> leftBottomBound;
    Handle<SceneObject> rightTopBound;
    Handle<SceneObject> heroesSpawnPosition;
};

} // namespace Project
