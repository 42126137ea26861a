/*
 * Finds assets by id, keeps what it has loaded, and makes or reuses instances of templates. A
 * request looks in `AssetReferences` first, and on a miss goes through the database entry to the
 * loader. Instances come from the pool if one is waiting, otherwise they are copied from the
 * template, and `Release` sends them back under their name. `Initialize` must run before any of
 * this, because it creates the loader, the references and the pool that the other methods use
 * unchecked.
 */
#include "core/assets/AssetSystem.h"

#include "core/assets/AssetLoader.h"
#include "core/assets/AssetPool.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/content/Fields.h"

namespace Core {

/// What has been loaded, by id.
struct AssetReferences {
    // Filled by `FindObject` and `CashAsset`. The shared pointers keep the assets alive, so a
    // later request for the id needs no load.
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> objectReferences;
    // Templates for `GameObjectReference`, whose handles point into them, so an entry must stay as
    // long as its root is in use.
    std::map<std::string, std::shared_ptr<Template>, std::less<>> prefabReferences;
};

namespace {

/// The copy is inactive, and is named after the asset because that is its key in the pool.
Handle<SceneObject> MakeInstance(std::string_view id, const SceneObject& original, Handle<SceneObject> parent) {
    Handle<SceneObject> instance = InstantiateInactive(original, std::move(parent));
    instance->SetName(std::string(id));
    return instance;
}

} // namespace

// Defined here and not in the header, where `AssetLoader` is incomplete and its `unique_ptr` could
// not be destroyed.
AssetSystem::AssetSystem() = default;
AssetSystem::~AssetSystem() = default;

void AssetSystem::Describe(Fields& fields) {
    fields.Optional("assetDatabase", assetDatabase);
    fields.Optional("editorMode", editorMode);
    fields.Optional("assetBundlesFolder", assetBundlesFolder);
}

// Running it again replaces the references, so assets loaded before are looked up and loaded anew.
void AssetSystem::Initialize() {
    if (editorMode) {
        assetLoader = std::make_unique<EditorModeAssetLoader>(assetBundlesFolder);
    } else {
        assetLoader = std::make_unique<RuntimeAssetLoader>(assetBundlesFolder);
    }
    assetReferences = std::make_shared<AssetReferences>();
    assetPool = AssetPool::Instance();
    if (!assetPool) assetPool = SceneObject::Create("Pool", &Object())->Add<AssetPool>();
    // An empty database is enough for unbundled assets, since `BuildTables` adds the content index
    // to it.
    if (!assetDatabase) assetDatabase = std::make_shared<GameAssetsDatabaseScriptableObject>();
    assetDatabase->BuildTables();
}

// The name from `TypeName` has to match the type text in the database entries.
std::string AssetSystem::UniqueAssetId(const std::type_info& type) {
    return assetDatabase->GetUniqueAssetId(TypeName(type));
}

std::shared_ptr<Asset> AssetSystem::FindObject(std::string_view id, Wanted<Asset> wanted) {
    // An empty id comes from a failed `UniqueAssetId`, which has already logged the reason.
    if (id.empty()) return nullptr;
    auto& objects = assetReferences->objectReferences;
    if (const auto kept = objects.find(id); kept != objects.end()) {
        if (wanted.fits(*kept->second)) return kept->second;
        Log::Error("Ассет {} не является типом {}", id, TypeName(wanted.type));
        return nullptr;
    }

    const AssetInfo* info = assetDatabase->GetAssetInfo(id);
    if (!info) Log::Error("Нет ассета {} в базе ассетов", id);
    auto asset = assetLoader->LoadAsset(info, wanted);
    // A failure is not remembered, so the next request for the id tries the load again.
    if (asset) objects.emplace(id, asset);
    return asset;
}

Handle<SceneObject> AssetSystem::GameObjectReference(std::string_view id) {
    AssetSystem& system = *Instance();
    auto& templates = system.assetReferences->prefabReferences;
    if (const auto kept = templates.find(id); kept != templates.end()) return &kept->second->Root();

    // The static cast holds because the loader returns null for anything that doesn't fit
    // `Template`.
    const auto loaded = std::static_pointer_cast<Template>(
        system.assetLoader->LoadAsset(system.assetDatabase->GetAssetInfo(id), WantedAsset<Template>()));
    if (!loaded) return {};
    templates.emplace(id, loaded);
    return &loaded->Root();
}

Handle<SceneObject> AssetSystem::GetAsset(std::string_view id) {
    // The test accepts any object, as no particular behaviour is asked for.
    return Instance()->TakeInstance(id, {typeid(SceneObject), [](const SceneObject&) { return true; }}, {});
}

Handle<SceneObject> AssetSystem::GetAsset(std::string_view id, Vec3 position, Quat rotation,
                                          Handle<SceneObject> parent) {
    const Handle<SceneObject> pooled = Instance()->assetPool->Take(id);
    const Handle<SceneObject> instance = pooled ? pooled : GetAsset(id);
    if (!instance) return {};
    instance->SetParent(std::move(parent));
    instance->SetPose(position, rotation);
    // Switched on last, when parent and pose are set, so it is never active at its old place. A
    // new copy is left inactive.
    if (pooled) instance->SetActive(true);
    return instance;
}

Handle<SceneObject> AssetSystem::TakeInstance(std::string_view id, Wanted<SceneObject> wanted,
                                              Handle<SceneObject> parent) {
    const bool hasQueue = assetPool->HasQueue(id);
    const Handle<SceneObject> pooled = assetPool->Take(id);
    const Handle<SceneObject> source = pooled ? pooled : GameObjectReference(id);
    if (!source) return {};

    // For a new instance this tests the template itself, so a misfit costs no copy. A pooled
    // misfit goes to the back of its queue.
    if (!wanted.fits(*source)) {
        Log::Error("Нет компонента {} на {} {}", TypeName(wanted.type), hasQueue ? "ассете" : "префабе", id);
        if (pooled) assetPool->AddToPool(std::string(id), *pooled);
        return {};
    }
    if (!pooled) {
        // Without a given parent, the first copy of an asset goes under this object. Once the pool
        // has had a queue for the id, further copies go under the pool's object.
        if (!parent) parent = hasQueue ? &assetPool->Object() : &Object();
        return MakeInstance(id, *source, parent);
    }
    if (parent) {
        pooled->SetParent(parent);
        pooled->SetLocalPosition(Vec3(0));
        pooled->SetLocalRotation(Quat(1, 0, 0, 0));
    }
    return pooled;
}

// The name serves as the pool key, so a renamed instance would land in another asset's queue.
void AssetSystem::Release(SceneObject& instance) {
    // While the whole scene is being destroyed, the pool may have gone first.
    const auto system = Instance();
    if (system && system->assetPool) return system->assetPool->AddToPool(instance.Name(), instance);
    instance.Destroy();
}

std::vector<std::string> AssetSystem::GetAssetIdsByLabel(std::string_view label) {
    return Instance()->assetDatabase->GetAssetIdsByLabel(label);
}

// Adds `count` copies to those already waiting: 3 and then 2 leave five. Zero or less adds none.
void AssetSystem::InstantiateToPool(std::string_view id, int count) {
    const Handle<SceneObject> original = GameObjectReference(id);
    if (!original) return Log::Error("Нет информации об ассете в базе {}", id);
    for (int i = 0; i < count; ++i) {
        assetPool->AddToPool(std::string(id), *MakeInstance(id, *original, &assetPool->Object()));
    }
}

void AssetSystem::CashAsset(std::string_view id) {
    if (assetReferences->prefabReferences.contains(id) || assetReferences->objectReferences.contains(id)) return;
    // Any type is accepted here, and the cast below decides which map gets the asset, so that the
    // later lookup finds it there.
    const auto asset = assetLoader->LoadAsset(assetDatabase->GetAssetInfo(id), WantedAsset<Asset>());
    if (const auto loadedTemplate = std::dynamic_pointer_cast<Template>(asset)) {
        assetReferences->prefabReferences.emplace(id, loadedTemplate);
    } else if (asset) {
        assetReferences->objectReferences.emplace(id, asset);
    }
}

} // namespace Core
