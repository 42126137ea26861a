/*
 * Supplies the small pieces around walking: path queries, ground sources and obstacles for the
 * navigation mesh, saved speed settings, and sprites ordered by depth. A NavMeshSource turns its
 * object's mesh into a build source whose area number comes from NavMeshSystem. The obstacle
 * controllers switch obstacles on at start, either the one on their own object or those under a
 * root.
 */
#include "visitors/agents/NavigationUtilities.h"

#include "core/serialization/Binary.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/navigation/NavMeshMarkers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace Project {
namespace {

constexpr float SortingOrdersPerUnit = 30;

// Searches depth first, the object itself included, and gives the first whose name contains
// "NavMesh"; the case must match.
SceneObject* FindNavMeshRoot(SceneObject& object) {
    if (object.Name().find("NavMesh") != std::string::npos) return &object;
    for (const auto& child : object.Children()) {
        if (SceneObject* found = FindNavMeshRoot(*child)) return found;
    }
    return nullptr;
}

} // namespace

bool NavMeshSystem::PathExists(NavMeshAgent& agent, Vec3 target, NavMeshPath& path) {
    path = agent.CalculatePath(target);
    return path.status != PathStatus::Invalid;
}

// The enum's own values aren't area numbers: InsideBuilding is 8 as an enum value but area 3 on
// the mesh. An unknown value is logged and treated as walkable.
int NavMeshSystem::NumberOfArea(NavMeshArea area) {
    switch (area) {
        case NavMeshArea::Walkable: return 0;
        case NavMeshArea::InsideBuilding: return 3;
    }
    Log::Error("Не определили Area для NavMeshSource {}", EnumName(area));
    return 0;
}

void SpeedComponent::Describe(Fields& fields) {
    fields.Optional("speed", speed);
    fields.Optional("arrivalDistance", arrivalDistance);
}

void SpeedComponent::SaveBinary(BinaryWriter& writer) const {
    // LoadBinary must read these in the same order.
    writer.Write(speed, arrivalDistance);
}

void SpeedComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(speed, arrivalDistance);
}

void NavMeshSource::Describe(Fields& fields) {
    fields.Optional("area", area);
}

std::optional<NavMeshSource::BuildSource> NavMeshSource::GetSource() const {
    const auto renderer = Object().Get<MeshRenderer>();
    if (!renderer || !renderer->mesh) return std::nullopt;
    return BuildSource{renderer->mesh, Object().WorldMatrix(), NavMeshSystem::NumberOfArea(area)};
}

void NavMeshSimpleObstacleController::OnStart() {
    if (const auto obstacle = Object().Get<NavMeshObstacle>()) obstacle->SetEnabled(true);
}

void NavMeshComplexObstacleController::Describe(Fields& fields) {
    fields.Optional("navMeshRootObject", navMeshRootObject);
}

void NavMeshComplexObstacleController::OnStart() {
    // A missing root is looked up by name from this object down; if that fails too, no obstacle is
    // switched on.
    if (!navMeshRootObject) {
        Log::Error("Не установили ссылку на объект с навмешем в {} попробуем найти по имени", Object().Name());
        navMeshRootObject = FindNavMeshRoot(Object());
        if (!navMeshRootObject) return Log::Error("Не нашли, дальше ничего делать не будем, никаких навмешей");
        Log::Error("Нашли, но лучше все же поставить его на место");
    }
    for (const auto& obstacle : navMeshRootObject->GetAllInChildren<NavMeshObstacle>()) obstacle->SetEnabled(true);
}

void NavMeshAgentController::Describe(Fields& fields) {
    fields.Optional("active", active);
    fields.Optional("arrivalDistance", arrivalDistance);
    fields.Optional("sqrArrivalDistance", sqrArrivalDistance);
    fields("navMeshAgent", navMeshAgent);
}

void AdjustPicture::Describe(Fields& fields) {
    fields("picture", picture);
    fields.Optional("offset", offset);
    fields.Optional("rotation", rotation);
}

void AdjustSortingLayer::Describe(Fields& fields) {
    fields("spriteRenderer", spriteRenderer);
}

void AdjustSortingLayer::OnLateUpdate() {
    // Sprites with a smaller z get a higher order: z 1 gives -30 and z 2.5 gives -75. The fraction
    // is cut off, so sprites less than 1/30 apart can share an order.
    spriteRenderer->sortingOrder = -static_cast<int>(Object().Position().z * SortingOrdersPerUnit);
}

std::string PositionText(Vec3 position) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", position.x, position.y, position.z);
}

} // namespace Project
