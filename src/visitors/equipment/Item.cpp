/*
 * Holds the pose in which a prop sits in a hand and ends props by Release, which lets the subtype
 * clean up before the object is destroyed. An arrow flies by a tween sequence that ends in its own
 * Release.
 */
#include "visitors/equipment/Item.h"

#include "engine/content/Fields.h"

namespace Project {

void Item::Describe(Fields& fields) {
    fields.Optional("offset", offset);
    fields.Optional("rotation", rotation);
    fields("slotType", slotType);
}

void Item::Release() {
    OnRelease();
    Object().Destroy();
}

void Item::BakeOffsetAndRotation() {
    offset = Object().LocalPosition();
    rotation = Object().LocalRotation();
}

void Arrow::Describe(Fields& fields) {
    Item::Describe(fields);
    fields.Optional("flySpeed", flySpeed);
    fields.Optional("timeBeforeRelease", timeBeforeRelease);
}

void Arrow::FlyToTarget(const SceneObject& target) {
    // With the default speed of 20, a target 40 units away is reached in 2 seconds; the default
    // wait of 2 then puts the release at 4.
    const float duration = glm::distance(Object().Position(), target.Position()) / flySpeed;
    sequence.Kill();
    sequence = Tweens::Sequence()
                   .Append(Tweens::Move(Object(), target.Position(), duration))
                   .Join(Tweens::Rotate(Object(), target.Rotation(), duration))
                   .AppendInterval(timeBeforeRelease)
                   .AppendCallback([this] { Release(); })
                   .SetTarget(*this);
}

} // namespace Project
