#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Handle.h"

namespace Engine {

class Behaviour;

/// Whether a search also looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// A named node of the scene, with a transform, behaviours and children.
class SceneObject final : public Tracked {
public:
    /// A new active object under a parent, or at the top of the scene.
    static Handle<SceneObject> Create(std::string name, Handle<SceneObject> parent = {});
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// "City/Gates/Gate 1", for messages.
    std::string Path() const;

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    /// Takes effect at the end of the frame.
    void Destroy();
    /// Only for parts of a template that is being built, which nothing has seen yet.
    void DestroyNow();
    /// Whether it or one of its parents will be gone at the end of the frame.
    bool IsDoomed() const;

    /// Null at the top of the scene.
    SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
    void SetParent(Handle<SceneObject> newParent, bool keepWorldPose = false);
    /// Copy the list before doing anything that may add, move or remove a child.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsWithin(const SceneObject& ancestor) const;
    /// Follows a path of names. Each is the nearest descendant of that name, or "..", or ".".
    Handle<SceneObject> Find(std::string_view path);

    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetPose(Vec3 position, Quat rotation);
    Mat4 LocalMatrix() const;
    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Changes whenever something within is added, removed, reordered, activated or deactivated.
    std::uint32_t StructureVersion() const { return structureVersion; }

    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours; }
    /// On an active object the behaviour is created and enabled before this returns.
    Behaviour& Attach(std::unique_ptr<Behaviour> behaviour);

    template <class T, class... Args>
    Handle<T> Add(Args&&... args) {
        return &static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <class T>
    Handle<T> GetOrAdd() {
        if (auto existing = Get<T>()) return existing;
        return Add<T>();
    }

    // The searches take a behaviour's class or an interface. They look at this object first, then depth first.

    template <class T>
    Handle<T> Get() const {
        return First<T>(Scope::Self, Inactive::Include);
    }
    template <class T>
    Handle<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Scope::Children, inactive);
    }
    template <class T>
    Handle<T> GetInParents(Inactive inactive = Inactive::Include) const {
        return First<T>(Scope::Parents, inactive);
    }
    template <class T>
    std::vector<Handle<T>> GetAll() const {
        return All<T>(Scope::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Handle<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Scope::Children, inactive);
    }

private:
    friend class Behaviour;
    friend class Cloning;
    friend class Scene;

    enum class Scope { Self, Children, Parents };
    using Cast = void* (*)(Behaviour*);

    explicit SceneObject(std::string name);

    template <class T>
    static void* CastTo(Behaviour* behaviour) {
        return dynamic_cast<T*>(behaviour);
    }
    template <class T>
    Handle<T> First(Scope scope, Inactive inactive) const {
        return static_cast<T*>(Search(scope, inactive, CastTo<T>, nullptr));
    }
    template <class T>
    std::vector<Handle<T>> All(Scope scope, Inactive inactive) const {
        std::vector<void*> found;
        Search(scope, inactive, CastTo<T>, &found);
        std::vector<Handle<T>> handles;
        for (void* each : found) handles.emplace_back(static_cast<T*>(each));
        return handles;
    }
    /// Returns the first match or, given a list, collects them all.
    void* Search(Scope scope, Inactive inactive, Cast cast, std::vector<void*>* all) const;

    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Handle<Behaviour>>& affected);
    void MarkMoved();
    void MarkRestructured();

    std::string name;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable bool moved = true;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool doomed = false;
    std::uint32_t structureVersion = 0;
};

} // namespace Engine
