/*
 * Carries out a list of scene changes set in content, strictly in the order show, hide, play,
 * stop, so an object listed under both show and hide ends up hidden. As a flow step it does this
 * on entry and completes at once.
 */
#include "world/promotions/EngineEvent.h"

#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Project {

void EngineEvent::Describe(Fields& fields) {
    fields.Optional("show", show);
    fields.Optional("hide", hide);
    fields.Optional("play", play);
    fields.Optional("stop", stop);
}

void EngineEvent::Invoke() const {
    for (const auto& object : show) object->SetActive(true);
    for (const auto& object : hide) object->SetActive(false);
    for (const auto& particles : play) particles->Play();
    for (const auto& particles : stop) particles->Stop();
}

void InvokeEngineEvent::Enter(IStackStateMachine& machine) {
    event.Invoke();
    machine.StateCompleted(*this);
}

} // namespace Project
