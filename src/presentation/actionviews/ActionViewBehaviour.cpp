/*
 * Reads the settings shared by all close-ups and works out where the camera should look.
 */
#include "presentation/actionviews/ActionViewBehaviour.h"

#include "engine/content/Fields.h"

namespace Project {

void ActionViewBehaviour::Describe(Fields& fields) {
    fields.Optional("targetTransform", targetTransform);
    fields.Optional("sounds", sounds);
    fields.Optional("orthographicSize", orthographicSize);
}

Vec3 ActionViewBehaviour::TargetPosition() const {
    // Without a target it looks 2.5 units along x and z from the object's own position.
    return targetTransform ? targetTransform->Position() : Object().Position() + Vec3(2.5f, 0, 2.5f);
}

} // namespace Project
