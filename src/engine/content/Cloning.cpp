/*
 * Clones a tree of scene objects in two passes. `CopyStructure` makes the objects and behaviours
 * and notes each original with its copy; the constructor then fills in the behaviours' fields,
 * with `Counterpart` there to lead from an original to its copy. The finished tree is handed to
 * its parent, and `Finish` must come last: callers that set a pose or switch the copy off do so
 * before it.
 */
#include "engine/content/Cloning.h"

#include <bit>
#include <cstdint>
#include <stdexcept>

#include "engine/base/TypeName.h"
#include "engine/content/Fields.h"
#include "engine/content/Types.h"
#include "engine/scene/Scene.h"

namespace Engine {

Cloning::Cloning(const SceneObject& original, Handle<SceneObject> parent) {
    auto made = CopyStructure(original);
    // The table has to be complete before the first field is copied, since a field may refer to
    // something later in the tree.
    Index();
    // A screen has thousands of fields; the two lists keep their room from one behaviour to the next.
    Fields into, from;
    for (const auto& [source, target] : behaviours) {
        into.Refill(*target);
        from.Refill(*source);
        into.CloneFrom(from, *this);
    }
    // Until here `made` owns the whole copy, so an exception above frees it and leaves the
    // parent's children as they were. Without a parent it goes under the scene's root.
    copy = &(parent ? *parent : Use<Scene>().Root()).Adopt(std::move(made));
}

Handle<SceneObject> Cloning::Finish() {
    copy->RefreshActivity();
    return copy;
}

namespace {

std::size_t Slot(const Tracked* original, std::size_t mask) {
    // Objects lie at least 16 bytes apart; the multiplier mixes the rest into the low bits.
    return ((reinterpret_cast<std::uintptr_t>(original) >> 4) * 0x9E3779B97F4A7C15u >> 20) & mask;
}

} // namespace

void Cloning::Index() {
    // More than two slots for each pair, so a search always meets an empty one and ends. The power
    // of two lets a mask wrap the index: 3 pairs give 8 slots and a mask of 7.
    table.assign(std::bit_ceil(2 * counterparts.size() + 1), {nullptr, nullptr});
    const std::size_t mask = table.size() - 1;
    for (const Pair& pair : counterparts) {
        std::size_t slot = Slot(pair.first, mask);
        while (table[slot].first) slot = (slot + 1) & mask;
        // A taken slot sends the pair on to the next free one, so `Counterpart` has to walk the
        // same way.
        table[slot] = pair;
    }
}

Tracked* Cloning::Counterpart(Tracked* original) const {
    // Before `Index` has run, everything maps to itself.
    if (table.empty() || !original) return original;
    const std::size_t mask = table.size() - 1;
    for (std::size_t slot = Slot(original, mask);; slot = (slot + 1) & mask) {
        if (table[slot].first == original) return table[slot].second;
        // Pairs are never removed, so an empty slot proves that the original is outside the cloned
        // tree. It is returned as it is, and the copy can share it.
        if (!table[slot].first) return original;
    }
}

std::unique_ptr<SceneObject> Cloning::CopyStructure(const SceneObject& original) {
    std::unique_ptr<SceneObject> object(new SceneObject(original.name));
    object->localPosition = original.localPosition;
    object->localRotation = original.localRotation;
    object->localScale = original.localScale;
    object->activeSelf = original.activeSelf;
    counterparts.emplace_back(&original, object.get());

    for (const auto& behaviour : original.behaviours) {
        // The dynamic type, not `Behaviour`, picks the factory. What it makes has only its
        // defaults until the second pass.
        const std::type_info& type = typeid(*behaviour);
        const auto make = Use<Types>().FindBehaviour(type);
        if (!make) throw std::logic_error(TypeName(type) + " is not registered, so it can't be cloned");
        Behaviour& made = object->Attach(make());
        made.enabled = behaviour->enabled;
        counterparts.emplace_back(behaviour.get(), &made);
        behaviours.emplace_back(behaviour.get(), &made);
    }
    for (const auto& child : original.children) {
        // A doomed child gets no counterpart either, so looking it up gives the original.
        if (!child->doomed) object->Adopt(CopyStructure(*child));
    }
    return object;
}

Handle<SceneObject> Instantiate(const SceneObject& original, Handle<SceneObject> parent) {
    return Cloning(original, std::move(parent)).Finish();
}

Handle<SceneObject> Instantiate(const TemplateRef& original, Handle<SceneObject> parent) {
    return Instantiate(original.Load()->Root(), std::move(parent));
}

Handle<SceneObject> Instantiate(const SceneObject& original, Vec3 position, Quat rotation, Handle<SceneObject> parent) {
    Cloning cloning(original, std::move(parent));
    cloning.Copy().SetPose(position, rotation);
    return cloning.Finish();
}

Handle<SceneObject> InstantiateInactive(const SceneObject& original, Handle<SceneObject> parent) {
    Cloning cloning(original, std::move(parent));
    // Switched off before `Finish`, so the refresh already finds the copy inactive.
    cloning.Copy().SetActive(false);
    return cloning.Finish();
}

} // namespace Engine
