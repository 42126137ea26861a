#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/utilities/SingletonBehaviour.h"
#include "engine/content/Asset.h"

namespace Core {

class AssetLoader;
class AssetPool;
class GameAssetsDatabaseScriptableObject;
struct AssetReferences;

/// What a caller expects an asset or a part of an instance to be.
template <class Thing>
struct Wanted {
    const std::type_info& type;
    bool (*fits)(const Thing&);
};

template <class T>
Wanted<Asset> WantedAsset() {
    return {typeid(T), [](const Asset& asset) { return std::same_as<T, Asset> || dynamic_cast<const T*>(&asset); }};
}

template <class T>
Wanted<SceneObject> WantedBehaviour() {
    return {typeid(T), [](const SceneObject& object) { return static_cast<bool>(object.Get<T>()); }};
}

/// Gives assets by id, the one asset of a type, and pooled instances of templates.
/// Whatever it can't give is logged as an error and comes back null.
class AssetSystem final : public SingletonBehaviour<AssetSystem> {
public:
    static constexpr std::string_view AssetsDatabaseName = "AssetsDatabase";
    static constexpr std::string_view AssetSystemPrefabName = "AssetSystem";

    AssetSystem();
    ~AssetSystem() override;

    void Describe(Fields& fields) override;
    void Initialize();

    template <class T>
    static std::shared_ptr<T> GetObject(std::string_view id) {
        return std::dynamic_pointer_cast<T>(Instance()->FindObject(id, WantedAsset<T>()));
    }
    /// The asset of that type which has the label "Unique".
    template <class T>
    static std::shared_ptr<T> GetObject() {
        return GetObject<T>(Instance()->UniqueAssetId(typeid(T)));
    }

    // The caller activates an instance, and keeps its name so that `Release` finds its pool.
    static Handle<SceneObject> GetAsset(std::string_view id);
    static Handle<SceneObject> GetAsset(std::string_view id, Vec3 position, Quat rotation, Handle<SceneObject> parent);
    template <class T>
    static Handle<T> GetAsset(std::string_view id, Handle<SceneObject> parent = {}) {
        return PartOf<T>(Instance()->TakeInstance(id, WantedBehaviour<T>(), parent));
    }
    static void Release(SceneObject& instance);

    /// The template itself.
    static Handle<SceneObject> GameObjectReference(std::string_view id);
    template <class T>
    static Handle<T> ComponentReference(std::string_view id) {
        return PartOf<T>(GameObjectReference(id));
    }

    static std::vector<std::string> GetAssetIdsByLabel(std::string_view label);
    static AssetLoader& Loader() { return *Instance()->assetLoader; }

    void InstantiateToPool(std::string_view id, int count);
    /// Loads an asset ahead of its first use.
    void CashAsset(std::string_view id);

private:
    template <class T>
    static Handle<T> PartOf(const Handle<SceneObject>& object) {
        return object ? object->Get<T>() : nullptr;
    }

    std::shared_ptr<Asset> FindObject(std::string_view id, Wanted<Asset> wanted);
    std::string UniqueAssetId(const std::type_info& type);
    Handle<SceneObject> TakeInstance(std::string_view id, Wanted<SceneObject> wanted, Handle<SceneObject> parent);

    std::shared_ptr<GameAssetsDatabaseScriptableObject> assetDatabase;
    bool editorMode = true;
    std::string assetBundlesFolder = "/AssetBundles/";

    std::shared_ptr<AssetReferences> assetReferences;
    std::unique_ptr<AssetLoader> assetLoader;
    Handle<AssetPool> assetPool;
};

} // namespace Core
