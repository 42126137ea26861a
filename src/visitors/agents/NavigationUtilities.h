#pragma once

#include <optional>

#include "core/controllers/MainController.h"
#include "core/entities/Component.h"
#include "engine/navigation/NavMeshAgent.h"

namespace Engine {
class Mesh;
class SpriteRenderer;
} // namespace Engine

namespace Project {

NAMED_ENUM(NavMeshArea, std::int32_t, Walkable = 0, InsideBuilding = 8);

/// The game's questions to the navigation mesh.
class NavMeshSystem final : public MainController {
public:
    /// A partial path counts.
    static bool PathExists(NavMeshAgent& agent, Vec3 target, NavMeshPath& path);
    static int NumberOfArea(NavMeshArea area);
};

/// How fast an entity walks and how near it must come.
class SpeedComponent final : public SavedComponent {
public:
    void Describe(Fields& fields) override;
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    float speed = 0.2f;
    float arrivalDistance = 0.8f;
};

/// Describes its object's mesh as ground of some area.
class NavMeshSource final : public Behaviour {
public:
    struct BuildSource {
        std::shared_ptr<const Mesh> mesh;
        Mat4 transform;
        int area;
    };

    void Describe(Fields& fields) override;
    /// None if the object shows no mesh.
    std::optional<BuildSource> GetSource() const;

private:
    NavMeshArea area = NavMeshArea::Walkable;
};

/// Switches obstacles on when it starts.
class NavMeshObstacleController : public Behaviour {
protected:
    void OnStart() override = 0;
};

/// For the obstacle on its own object.
class NavMeshSimpleObstacleController final : public NavMeshObstacleController {
    void OnStart() override;
};

/// For every obstacle under a root.
class NavMeshComplexObstacleController final : public NavMeshObstacleController {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Handle<SceneObject> navMeshRootObject;
};

/// A view of a navigation agent's measures.
class NavMeshAgentController final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return navMeshAgent->radius; }
    float Speed() const { return navMeshAgent->speed; }
    float AngularSpeed() const { return navMeshAgent->angularSpeed; }
    Vec3 LookDirection() const { return Object().Forward(); }
    void SetLookDirection(Vec3 direction) { Object().SetRotation(LookRotation(direction)); }

    bool active = false;
    float arrivalDistance = 0;
    float sqrArrivalDistance = 0.0001f;
    Handle<NavMeshAgent> navMeshAgent;
};

/// Keeps a picture beside its object, at a fixed angle.
class AdjustPicture final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override { picture->SetPose(Object().Position() + offset, Euler(rotation)); }

    Handle<SceneObject> picture;
    Vec3 offset{0};
    Vec3 rotation{0};
};

/// Draws nearer sprites over farther ones.
class AdjustSortingLayer final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;

    Handle<SpriteRenderer> spriteRenderer;
};

/// "(1.0, 0.0, -2.5)", for the log.
std::string PositionText(Vec3 position);

} // namespace Project
