/*
 * Puts props into a body's hands and takes them out again. An asset is loaded first, then its Item
 * is attached to the bone of its slot and added to the list of held items. Disarm hands the item
 * over to the caller, while DisarmAndReleaseAll destroys what is held and drops pending loads.
 */
#include "visitors/equipment/EquipmentController.h"

#include <ranges>

#include "engine/base/Log.h"
#include "engine/content/Loading.h"

namespace Project {

void EquipmentController::Equip(const TemplateRef& asset) {
    const auto attach = [this](const Handle<SceneObject>& prop) {
        if (!prop) return;
        if (const auto item = prop->Get<Item>()) return Equip(*item);
        Log::Error("{} can't be held: it has no Item", prop->Name());
        prop->Destroy();
    };
    InstantiateAsync(asset, &Object()).Then(attach).AddTo(loads);
}

void EquipmentController::Equip(Item& item) {
    const Slot* slot = GetSlot(item.slotType);
    if (!slot) return;
    SceneObject& prop = item.Object();
    prop.SetParent(slot->bone);
    prop.SetLocalPosition(item.offset);
    prop.SetLocalRotation(item.rotation);
    prop.SetActive(true);
    equippedItems.emplace_back(&item);
}

const Slot* EquipmentController::GetSlot(SlotType slotType) {
    // The bones are looked up at the first request and kept from then on.
    if (slots.empty()) {
        slots = {{SlotType::RightHand, Object().Find(RightHand)}, {SlotType::LeftHand, Object().Find(LeftHand)}};
    }
    const auto slot = std::ranges::find(slots, slotType, &Slot::slotType);
    return slot == slots.end() ? nullptr : &*slot;
}

Handle<Item> EquipmentController::Disarm(SlotType slotType) {
    for (const Handle<Item>& held : equippedItems | std::views::reverse) {
        if (!held || held->slotType != slotType) continue;
        // A copy, because held refers into the vector that erase changes.
        const Handle<Item> item = held;
        std::erase(equippedItems, item);
        item->Object().SetParent(nullptr, true);
        return item;
    }
    return {};
}

void EquipmentController::DisarmAndReleaseAll() {
    // Loads go first, so that none can add a prop after the list is emptied.
    loads.Clear();
    const auto items = std::exchange(equippedItems, {});
    for (const Handle<Item>& item : items | std::views::reverse) {
        if (item) item->Release();
    }
}

} // namespace Project
