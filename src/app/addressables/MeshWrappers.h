#pragma once

#include <memory>

#include "core/Namespaces.h"
#include "engine/content/Loading.h"
#include "engine/render/MeshRenderer.h"

namespace Project {

using AssetReferenceMaterial = AssetRef<Material>;
using AssetReferenceMesh = AssetRef<Mesh>;

/// Gives the skinned renderer on its object a material and a mesh when first enabled, and never takes them back.
class SkinnedMeshWrapper final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    Routine LoadAssets();

    AssetReferenceMaterial material;
    AssetReferenceMesh meshReference;
    float delay = 0;

    bool loaded = false;
    Subscription loading;
};

/// Gives the renderer on its object a mesh for as long as it is enabled.
class AddressableMeshFilterHandler final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    AssetReferenceMesh reference;
    Loading<std::shared_ptr<Mesh>> handle;
};

} // namespace Project
