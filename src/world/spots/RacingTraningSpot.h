#pragma once

#include "engine/content/Loading.h"
#include "world/spots/TrainingSpotBehaviour.h"

namespace Engine {
class SplinePath;
}

namespace Project {

class SimpleHorseController;

/// A starting place with a horse, which the visitor rides round the track. Its location starts the race.
class RacingTraningSpot final : public TrainingSpotBehaviour {
public:
    void Describe(Fields& fields) override;
    void StartTraining() override;
    void OnPreCityUnload() override { Retire(); }
    void OnGradeUnload() override { Retire(); }

    /// Where the visitor walks to, and is put down again.
    Handle<SceneObject> riderApproachPoint;

private:
    void PerformState() override;
    void OnForceReset() override;
    Vec3 EffectPosition() const override;
    /// The track stays in view whatever is bought; only the horse comes with the spot.
    void OnStateChanged() override;
    void OnDestroy() override { horseLoad.Release(); }

    Routine Mount();
    void Retire();

    Handle<SceneObject> horseIdlePoint;
    Handle<SplinePath> path;
    std::vector<TemplateRef> horsesAssets;
    /// Where the coins pop up; by default over the approach point.
    Handle<SceneObject> effectPosition;

    InstanceLoading horseLoad;
    Handle<SimpleHorseController> horse;
    bool retired = false;
};

} // namespace Project
