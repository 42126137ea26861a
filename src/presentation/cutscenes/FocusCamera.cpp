/*
 * Works out which object the camera should face and hands over to the state that does the
 * focusing. On entry the step looks up either a camera target by tag or an entity by blueprint,
 * then replaces itself with a FocusCameraOnObjectState that carries the same settings. If the
 * lookup finds nothing, it logs the key it searched for and reports failure.
 */
#include "presentation/cutscenes/FocusCamera.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/session/GameState.h"
#include "core/entities/Entity.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "presentation/camera/CameraController.h"
#include "presentation/camera/CameraTarget.h"

namespace Project {

void FocusCamera::Describe(Fields& fields) {
    fields.Optional("findByTarget", findByTarget);
    fields.Optional("config", config);
    fields.Optional("targetTag", targetTag);
    settings.Describe(fields);
}

void FocusCamera::Enter(IStackStateMachine& machine) {
    const auto focusOn = [&](Handle<SceneObject> object) {
        machine.ReplaceState(State<FocusCameraOnObjectState>(std::move(object), settings));
    };
    if (findByTarget) {
        if (const auto target = App::CameraController().GetCameraTarget(targetTag)) return focusOn(&target->Object());
        Log::Error("{0}, – нет такой цели для камеры с таким тэгом", targetTag);
    } else {
        const GameState& game = Game::GameState();
        // The order decides which object wins when several dimensions hold an entity of this
        // blueprint.
        for (const Dimension* dimension : {&game.Realm1(), &game.General(), &game.Temp()}) {
            if (const auto entity = dimension->GetEntityByBlueprint(config)) return focusOn(entity->GameObject());
        }
        Log::Error("{}, – нет такой Entity ни в одном из Game dimensions", config);
    }
    machine.StateFailed(*this);
}

} // namespace Project
