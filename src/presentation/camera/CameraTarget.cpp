/*
 * Enters an object in the camera controller's list of targets and takes it out again on
 * destruction.
 */
#include "presentation/camera/CameraTarget.h"

#include "app/AppServices.h"
#include "engine/content/Fields.h"
#include "presentation/camera/CameraController.h"

namespace Project {

void CameraTarget::Describe(Fields& fields) {
    fields("cameraTargetTag", cameraTargetTag);
}

void CameraTarget::Register() {
    // The controller may not exist yet when the object is created; the call from OnStart then
    // makes up for it.
    if (const auto& controller = Use<AppServices>().cameraController) controller->AddCameraTarget(*this);
}

void CameraTarget::OnDestroy() {
    if (const auto& controller = Use<AppServices>().cameraController) controller->RemoveCameraTarget(*this);
}

void CameraTargetsTags::Describe(Fields& fields) {
    fields("tags", tags);
}

} // namespace Project
