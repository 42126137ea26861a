/*
 * Builds and maintains the tree of scene objects: ownership, activity, transforms and searches.
 * Changes of place go through Adopt and Detach, which keep the parent pointer and the child list
 * in step and mark what has become stale. Activity is spread over a whole subtree before its
 * behaviours are told, and a world matrix is recomputed only when it is read after a move. Objects
 * at the top hang from a hidden parent, which Parent() reports as null while the raw `parent`
 * pointer still leads to it.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Scene.h"

namespace Engine {

namespace {
// Searches breadth first, so a shallow match beats a deeper one; the start itself is never
// compared. The loop counts by index because push_back may reallocate the queue.
SceneObject* NearestDescendant(SceneObject& start, std::string_view name) {
    std::vector<SceneObject*> queue{&start};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->Children()) {
            if (child->Name() == name) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}
} // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() {
    // One at a time, so that a destructor never sees a list that is half gone.
    while (!children.empty()) {
        // `last` outlives pop_back and dies at the end of the pass, so the child's destructor runs
        // when the list no longer holds it.
        const auto last = std::move(children.back());
        children.pop_back();
    }
    while (!behaviours.empty()) {
        const auto last = std::move(behaviours.back());
        behaviours.pop_back();
    }
}

Handle<SceneObject> SceneObject::Create(std::string name, Handle<SceneObject> parent) {
    SceneObject& owner = parent ? *parent : Use<Scene>().Root();
    SceneObject& object = owner.Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    // A new object starts with activeInHierarchy false; this switches it on if the owner is
    // active.
    object.RefreshActivity();
    return &object;
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool active) {
    // A doomed object can still be switched off here, but not on again.
    if (activeSelf == active || (active && doomed)) return;
    activeSelf = active;
    MarkRestructured();
    RefreshActivity();
}

// Works in two passes: the flags of the whole subtree are settled first, then the behaviours are
// told. Each handle is tested again, since one behaviour's reaction may destroy another on the
// list.
void SceneObject::RefreshActivity() {
    std::vector<Handle<Behaviour>> affected;
    SpreadActivity(affected);
    for (const auto& behaviour : affected) {
        if (!behaviour) continue;
        if (!behaviour->object->activeInHierarchy) behaviour->StopAllRoutines();
        behaviour->Refresh();
    }
}

void SceneObject::SpreadActivity(std::vector<Handle<Behaviour>>& affected) {
    const bool active = activeSelf && parent && parent->activeInHierarchy;
    // If this flag stays the same, nothing below can change either, because a child's flag depends
    // on its own switch and this one.
    if (std::exchange(activeInHierarchy, active) == active) return;
    for (const auto& behaviour : behaviours) affected.emplace_back(behaviour.get());
    for (const auto& child : children) child->SpreadActivity(affected);
}

void SceneObject::Destroy() {
    // The exchange queues the object once, however often Destroy is called.
    if (!std::exchange(doomed, true)) Use<Scene>().doomedObjects.emplace_back(this);
}

void SceneObject::DestroyNow() {
    Scene::DestroyObject(*this);
}

bool SceneObject::IsDoomed() const {
    return doomed || (parent && parent->IsDoomed());
}

void SceneObject::SetParent(Handle<SceneObject> newParent, bool keepWorldPose) {
    SceneObject& owner = newParent ? *newParent : Use<Scene>().Root();
    if (&owner == parent) return;
    // IsWithin counts the object itself, so this refuses the object and its descendants before
    // anything has changed.
    if (owner.IsWithin(*this)) throw std::logic_error(Path() + " can't go under itself");
    // The world pose must be read while the old parent is still attached. World scale is not kept:
    // localScale carries over as it is.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    Scene::MarkLineageChanged();
    owner.Adopt(Detach());
    // Comes before RefreshActivity, so that behaviours woken by the move see the final pose.
    if (keepWorldPose) SetPose(position, rotation);
    RefreshActivity();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    child->MarkMoved();
    MarkRestructured();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // Needs a parent. The place is looked up before the move, since SiblingIndex finds the object
    // by its pointer and the move leaves null in the list.
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent->children.erase(place);
    std::exchange(parent, nullptr)->MarkRestructured();
    return self;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

// The index is the final place: moving A to 2 in A, B, C, D leaves B, C, D after Detach and gives
// B, C, A, D. Detach clears `parent`, so the owner is remembered and put back.
void SceneObject::SetSiblingIndex(int index) {
    SceneObject& owner = *parent;
    index = std::clamp(index, 0, static_cast<int>(owner.children.size()) - 1);
    auto self = Detach();
    owner.children.insert(owner.children.begin() + index, std::move(self));
    parent = &owner;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

// Resolves one step and recurses with the rest. "Gates/Lamp" takes the nearest Gates, then the
// nearest Lamp below it, and tries no other Gates if that fails. An empty step, as in "a//b" or
// "a/", finds nothing.
Handle<SceneObject> SceneObject::Find(std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    if (first.empty()) return {};
    SceneObject* next = first == "." ? this : first == ".." ? Parent() : NearestDescendant(*this, first);
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : Handle(next);
}

void SceneObject::SetLocalPosition(Vec3 value) {
    localPosition = value;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat value) {
    localRotation = value;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 value) {
    localScale = value;
    MarkMoved();
}

Quat SceneObject::Rotation() const {
    return Parent() ? parent->Rotation() * localRotation : localRotation;
}

void SceneObject::SetPosition(Vec3 value) {
    SetLocalPosition(Parent() ? parent->ToLocal(value) : value);
}

void SceneObject::SetRotation(Quat value) {
    // The conjugate equals the inverse only for a unit quaternion, so rotations have to stay
    // normalised.
    SetLocalRotation(Parent() ? glm::conjugate(parent->Rotation()) * value : value);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Mat4 SceneObject::LocalMatrix() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    return {Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0), Vec4(axes[2] * localScale.z, 0),
            Vec4(localPosition, 1)};
}

const Mat4& SceneObject::WorldMatrix() const {
    if (moved) {
        // Reading the parent's matrix refreshes that one first, which upholds the rule that lets
        // MarkMoved stop early.
        worldMatrix = Parent() ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
        moved = false;
    }
    return worldMatrix;
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    // Something scaled to nothing has one point only.
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (worldPoint - Position());
}

// A child's matrix is never fresher than its parent's, so a moved object's children are marked already.
void SceneObject::MarkMoved() {
    if (std::exchange(moved, true)) return;
    for (const auto& child : children) child->MarkMoved();
}

void SceneObject::MarkRestructured() {
    for (SceneObject* object = this; object; object = object->parent) ++object->structureVersion;
}

Behaviour& SceneObject::Attach(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& attached = *behaviours.emplace_back(std::move(behaviour));
    attached.object = this;
    // Without children the object is nobody's parent, so no other object's search among its
    // parents passes through it.
    if (!children.empty()) Scene::MarkLineageChanged();
    MarkRestructured();
    attached.Refresh();
    return attached;
}

// Goes by activeSelf, not activeInHierarchy, so a search also works inside a template. With Skip,
// a switched-off child hides its whole subtree, while a switched-off parent is passed over and the
// climb goes on. The object a Children search starts from is looked at even when it is off.
void* SceneObject::Search(Scope scope, Inactive inactive, Cast cast, std::vector<void*>* all) const {
    if (scope != Scope::Parents || activeSelf || inactive == Inactive::Include) {
        for (const auto& behaviour : behaviours) {
            void* match = cast(behaviour.get());
            if (match && !all) return match;
            if (match) all->push_back(match);
        }
    }
    if (scope == Scope::Parents && parent) return parent->Search(scope, inactive, cast, all);
    if (scope != Scope::Children) return nullptr;
    for (const auto& child : children) {
        if (!child->activeSelf && inactive == Inactive::Skip) continue;
        // When matches are being collected each call returns null, so the walk continues through
        // the remaining children.
        if (void* match = child->Search(scope, inactive, cast, all)) return match;
    }
    return nullptr;
}

} // namespace Engine
