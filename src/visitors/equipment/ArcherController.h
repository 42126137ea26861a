#pragma once

#include <vector>

#include "core/Namespaces.h"
#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

namespace Project {

class EquipmentController;

/// Draws and shoots arrows at the "EquipArrow" and "ReleaseArrow" events of its body's animation.
class ArcherController final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// With no arrow of the spot's own, the default one is shot.
    void SetTargets(std::vector<Handle<SceneObject>> spotTargets, TemplateRef arrow);
    void EquipArrow();
    void ReleaseArrow();

private:
    void OnCreated() override;

    Handle<EquipmentController> equipmentController;
    TemplateRef defaultArrow;
    TemplateRef customArrow;
    std::vector<Handle<SceneObject>> targets;
};

} // namespace Project
