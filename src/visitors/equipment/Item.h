#pragma once

#include "core/Namespaces.h"
#include "engine/base/Enum.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace Project {

NAMED_ENUM(SlotType, std::int32_t, None = 0, RightHand, LeftHand);

/// A prop that an agent can hold, and how it sits in the hand.
class Item : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Release();
    /// Takes the prop's present local pose as the way to hold it.
    void BakeOffsetAndRotation();

    Vec3 offset{0};
    Quat rotation{1, 0, 0, 0};
    SlotType slotType = SlotType::None;

protected:
    virtual void OnRelease() = 0;
};

/// A prop that is only held.
class SimpleItem final : public Item {
    void OnRelease() override {}
};

/// A prop that can be shot.
class Arrow final : public Item {
public:
    void Describe(Fields& fields) override;

    /// It sticks in the target for a while and is then released.
    void FlyToTarget(const SceneObject& target);

private:
    void OnRelease() override { sequence.Kill(); }

    float flySpeed = 20;
    float timeBeforeRelease = 2;
    Tween sequence;
};

} // namespace Project
