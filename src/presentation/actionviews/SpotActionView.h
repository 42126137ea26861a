#pragma once

#include "engine/content/Loading.h"
#include "presentation/actionviews/ActionViewBehaviour.h"

namespace Engine {
class Animator;
}

namespace Project {

class EquipmentController;
class SimpleTrainingSpot;

/// A close-up of a training spot with a guest at work on it.
class SpotActionView final : public ActionViewBehaviour {
public:
    void Describe(Fields& fields) override;

    void StartAction() override;
    void StopAction() override;
    void Unload() override;

private:
    void OnDestroy() override { Unload(); }
    void OnSpotLoaded(const Handle<SceneObject>& spot);
    void OnGuestLoaded(const Handle<SceneObject>& guest);
    void StartEffects() const;

    TemplateRef spotAsset;
    bool useGuest = true;
    /// The guest is `guestAsset` rather than anyone.
    bool specialGuest = false;
    TemplateRef guestAsset;

    InstanceLoading spotHandle;
    InstanceLoading guestHandle;
    Handle<SimpleTrainingSpot> trainingSpot;
    Handle<Animator> anim;
    Handle<EquipmentController> equipmentController;
};

} // namespace Project
