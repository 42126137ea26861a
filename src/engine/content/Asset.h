#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/Handle.h"

namespace Engine {

class Fields;
class Node;
class Record;
class SceneObject;

/// Data made from content, under an id of its own or inline in another's field. It is loaded once and shared.
class Asset {
public:
    virtual ~Asset() = default;

    virtual void Describe(Fields&) {}
    /// Takes the described fields. Override it for keys that no list can name; keys left over are refused.
    virtual void Read(Record& record);
    /// After reading: the place for derived tables and for checks, which call `node.Fail`.
    virtual void OnLoaded(const Node&) {}

    /// Empty for an inline asset.
    const std::string& Id() const { return assetId; }

private:
    friend class Content;

    std::string assetId;
};

/// A scene object to make instances of.
class Template final : public Asset {
public:
    explicit Template(Handle<SceneObject> root) : root(std::move(root)) {}
    SceneObject& Root() const { return *root; }

private:
    Handle<SceneObject> root;
};

/// Throws `ContentError` for an unknown id or a faulty asset.
std::shared_ptr<Asset> LoadAsset(std::string_view id);
[[noreturn]] void ThrowWrongAssetType(std::string_view id, const std::type_info& wanted);

template <class T>
std::shared_ptr<T> Load(std::string_view id) {
    auto asset = std::dynamic_pointer_cast<T>(LoadAsset(id));
    if (!asset) ThrowWrongAssetType(id, typeid(T));
    return asset;
}

/// A field that names an asset without loading it. (A `std::shared_ptr<T>` field loads its asset with its owner.)
template <class T = Asset>
struct AssetRef {
    std::string id;

    explicit operator bool() const { return !id.empty(); }
    std::shared_ptr<T> Load() const { return Engine::Load<T>(id); }
    bool operator==(const AssetRef&) const = default;
};

using TemplateRef = AssetRef<Template>;

} // namespace Engine
