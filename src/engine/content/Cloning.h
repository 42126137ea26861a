#pragma once

#include <memory>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// One deep copy of a scene object, in which references to its own parts lead to the copy's parts.
class Cloning {
public:
    /// Copies no object, so every reference stays as it is. For the fields of an asset.
    Cloning() = default;
    /// The copy has not been activated yet, so it can be placed and set up first; `Finish` does that.
    Cloning(const SceneObject& original, Handle<SceneObject> parent);

    SceneObject& Copy() const { return *copy; }
    Handle<SceneObject> Finish();

    /// The copy of a part, or the thing itself if it lies outside the original.
    Tracked* Counterpart(Tracked* original) const;

private:
    std::unique_ptr<SceneObject> CopyStructure(const SceneObject& original);

    using Pair = std::pair<const Tracked*, Tracked*>;

    /// Spreads the counterparts over a table open by the original's address, so that each is found at once.
    void Index();

    /// As they are copied.
    std::vector<Pair> counterparts;
    /// Twice as many slots as counterparts at least, empty ones null.
    std::vector<Pair> table;
    std::vector<std::pair<Behaviour*, Behaviour*>> behaviours;
    SceneObject* copy = nullptr;
};

/// Copies an object, of a template or of the scene, with its local pose and its active flag.
Handle<SceneObject> Instantiate(const SceneObject& original, Handle<SceneObject> parent = {});
Handle<SceneObject> Instantiate(const TemplateRef& original, Handle<SceneObject> parent = {});
/// The copy stands at a world pose before its callbacks run.
Handle<SceneObject> Instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                                Handle<SceneObject> parent = {});
Handle<SceneObject> InstantiateInactive(const SceneObject& original, Handle<SceneObject> parent = {});

/// Copies a behaviour's object and returns the copy's behaviour.
template <class T>
Handle<T> Instantiate(const Handle<T>& original, Handle<SceneObject> parent) requires requires {
    original->Object();
}
{ return Instantiate(original->Object(), std::move(parent))->template Get<T>(); }

} // namespace Engine
