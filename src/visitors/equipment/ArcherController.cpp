/*
 * Turns animation events into shots: one event puts an arrow in the hand through
 * EquipmentController, the other takes it out and sends it to a random target. The subscription is
 * made once on creation, if the body has an animator. SetTargets may change targets and arrow
 * between shots.
 */
#include "visitors/equipment/ArcherController.h"

#include "core/utilities/Lists.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "visitors/equipment/EquipmentController.h"

namespace Project {

void ArcherController::Describe(Fields& fields) {
    fields("defaultArrow", defaultArrow);
}

void ArcherController::OnCreated() {
    equipmentController = Object().Get<EquipmentController>();
    const auto animator = Object().GetInChildren<Animator>(Inactive::Include);
    if (!animator) return;
    animator->Events
        .Subscribe([this](const std::string& event) {
            if (event == "EquipArrow") EquipArrow();
            if (event == "ReleaseArrow") ReleaseArrow();
        })
        .AddTo(*this);
}

void ArcherController::SetTargets(std::vector<Handle<SceneObject>> spotTargets, TemplateRef arrow) {
    targets = std::move(spotTargets);
    customArrow = std::move(arrow);
}

void ArcherController::EquipArrow() {
    equipmentController->Equip(customArrow ? customArrow : defaultArrow);
}

void ArcherController::ReleaseArrow() {
    const auto arrow = equipmentController->Disarm(SlotType::RightHand).As<Arrow>();
    // Null when the hand is empty, for instance because the arrow is still loading.
    if (!arrow) return;
    // The targets go with their location's grade, which may be replaced in the middle of a shot.
    if (const auto target = RandomTypedElement(targets)) return arrow->FlyToTarget(*target);
    arrow->Release();
}

} // namespace Project
