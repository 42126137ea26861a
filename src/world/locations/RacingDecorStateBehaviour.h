#pragma once

#include "engine/content/Loading.h"
#include "world/locations/DecorStateBehaviour.h"

namespace Core {
class SequenceSSM;
}
namespace Engine {
class SplinePath;
}

namespace Project {

/// The paths that one horse runs in turn.
struct SplineRoaming {
    void Describe(Fields& fields);

    std::vector<Handle<SplinePath>> paths;
};

/// Horses that roam around the race track for show.
class RacingDecorStateBehaviour final : public DecorStateBehaviour {
public:
    void Describe(Fields& fields) override;
    void Load() override;
    void Unload() override;

private:
    class LoadAndRunState;
    class HorseBrain;

    void OnStart() override { Load(); }
    void OnDisable() override { ReleaseHorses(); }
    void ReleaseHorses();

    std::vector<SplineRoaming> roamings;
    std::vector<TemplateRef> assets;
    // Seconds of rest between two runs.
    float minIdle = 4;
    float maxIdle = 8;

    std::vector<InstanceLoading> horses;
    std::vector<std::shared_ptr<SequenceSSM>> ssms;
};

/// A designer's aid that pins the ends of the path on its object to two other objects.
class SplinePathEndsSetter final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void SetStartFinish() const;

private:
    Handle<SceneObject> start;
    Handle<SceneObject> finish;
};

} // namespace Project
