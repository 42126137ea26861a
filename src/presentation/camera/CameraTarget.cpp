#include "presentation/camera/CameraTarget.h"

#include "app/App.h"
#include "engine/content/Fields.h"
#include "presentation/camera/CameraController.h"

namespace Project {

void CameraTarget::Describe(Fields& fields) {
    fields("cameraTargetTag", cameraTargetTag);
}

void CameraTarget::OnStart() {
    App::CameraController().AddCameraTarget(*this);
}

void CameraTarget::OnDestroy() {
    App::CameraController().RemoveCameraTarget(*this);
}

void CameraTargetsTags::Describe(Fields& fields) {
    fields("tags", tags);
}

} // namespace Project
