#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Runtime.h"

namespace Engine {

/// Owns every scene object, runs the behaviours' per-frame callbacks and carries out destruction.
class Scene final : public Module {
public:
    Scene();

    /// The hidden parent of the objects at the top of the scene.
    SceneObject& Root() const { return *root; }
    /// The hidden parent of templates; nothing under it is ever active.
    SceneObject& Library() const { return *library; }
    /// Objects in the scene, active or not.
    int ObjectCount() const;
    /// Changes whenever an object with children gains or loses a behaviour, and whenever one moves to another parent,
    /// so that what was found among an object's parents can be kept until then.
    std::uint64_t LineageVersion() const { return lineageVersion; }

private:
    friend class Behaviour;
    friend class Runtime;
    friend class SceneObject;

    void StartBehaviours();
    void Update();
    void LateUpdate();
    void DestroyDoomed();
    void DestroyEverything();
    static void DestroyObject(SceneObject& object);
    static void MarkLineageChanged();

    std::unique_ptr<SceneObject> root;
    std::unique_ptr<SceneObject> library;
    std::vector<Handle<Behaviour>> starting;
    std::vector<Handle<Behaviour>> running;
    std::vector<Handle<SceneObject>> doomedObjects;
    std::vector<Handle<Behaviour>> doomedBehaviours;
    std::uint64_t lineageVersion = 1;
};

/// The first behaviour of a class or interface on an active object, in the order of the hierarchy.
template <class T>
Handle<T> FindInScene() {
    return Use<Scene>().Root().GetInChildren<T>();
}

template <class T>
std::vector<Handle<T>> FindAllInScene() {
    return Use<Scene>().Root().GetAllInChildren<T>();
}

} // namespace Engine
