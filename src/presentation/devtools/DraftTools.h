#pragma once

#include "core/Namespaces.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

// Things that a developer puts in a scene to watch the game or to try something out. The game itself uses none.

namespace Project {

/// Writes the frame rate into the text on its object.
class DraftFpsCounter final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void ResetCounters();

private:
    void OnEnable() override { ResetCounters(); }
    void OnUpdate() override;

    int framesBuffer = 80;
    float elapsedTime = 0;
    int elapsedFrames = 0;
};

/// Puts the skinned mesh on its object onto another's bones.
class BonesTest final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Equip();
    void EquipToParent();

private:
    Handle<SkinnedMeshRenderer> avatar;
};

/// An item that moves with the body that wears it.
class DraftEquipItem final : public Behaviour {
    void OnEnable() override;
};

/// Sends an object along a path whenever S is pressed.
class DraftPathMove final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<SceneObject> target;
    float speed = 15;
    std::vector<std::vector<Vec3>> paths;
    Curve curve;
    Tween tween;
};

/// Logs a number in several formats.
class DraftStringTest final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void ToStringIt() const;

private:
    float number = 0;
};

/// Logs the direction from which its object's light comes.
class LightDirection final : public Behaviour {
public:
    void PrintLightDirection() const;
};

} // namespace Project
