#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "presentation/audio/SoundType.h"

namespace Project {

/// The small animated close-up of a facility, which the close-up camera films for its screen. It loads at the first
/// `StartAction` and stays loaded until `Unload`.
class ActionViewBehaviour : public Behaviour {
public:
    void Describe(Fields& fields) override;

    virtual void StartAction() = 0;
    virtual void StopAction() = 0;
    virtual void Unload() = 0;

    Vec3 TargetPosition() const;
    /// 0 or less leaves the camera's size as it is.
    float OrthographicSize() const { return orthographicSize; }

    /// What the screen plays while it shows this view.
    std::vector<SoundType> sounds;

private:
    Handle<SceneObject> targetTransform;
    float orthographicSize = 5;
};

} // namespace Project
