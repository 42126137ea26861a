#pragma once

#include <vector>

#include "core/controllers/EntityBehaviour.h"
#include "engine/content/Asset.h"
#include "visitors/equipment/Item.h"

namespace Project {

/// A place on a body where props are held.
struct Slot {
    SlotType slotType = SlotType::None;
    Handle<SceneObject> bone;
};

/// A body's two hands and the props in them.
class EquipmentController final : public EntityBehaviour {
public:
    static constexpr auto RightHand = "hand.R";
    static constexpr auto LeftHand = "hand.L";

    void Initialize() override { equippedItems.clear(); }

    /// The prop arrives in a later frame.
    void Equip(const TemplateRef& asset);
    void Equip(Item& item);
    /// Null if the body has no such slot.
    const Slot* GetSlot(SlotType slotType);
    /// Lets go of what the slot took last, which stays where it is. Null if it holds nothing.
    Handle<Item> Disarm(SlotType slotType);
    /// Props that are still loading never arrive.
    void DisarmAndReleaseAll();

private:
    void OnDisable() override { DisarmAndReleaseAll(); }

    std::vector<Slot> slots;
    std::vector<Handle<Item>> equippedItems;
    Lifetime loads;
};

} // namespace Project
