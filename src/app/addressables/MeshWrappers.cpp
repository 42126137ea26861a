/*
 * Puts meshes on renderers when their objects are enabled. The skinned version loads once and
 * keeps the result, while the other loads at each enabling and gives the mesh back when disabled.
 */
#include "app/addressables/MeshWrappers.h"

#include "engine/content/Fields.h"

namespace Project {

void SkinnedMeshWrapper::Describe(Fields& fields) {
    fields.Optional("material", material);
    fields("meshReference", meshReference);
    fields.Optional("delay", delay);
}

void SkinnedMeshWrapper::OnEnable() {
    // The second test prevents a parallel load while one is still running.
    if (!loaded && !loading.IsActive()) loading = StartRoutine(LoadAssets());
}

Routine SkinnedMeshWrapper::LoadAssets() {
    const auto renderer = Object().Get<SkinnedMeshRenderer>();
    if (delay > 0) co_await Wait::Seconds(delay);
    if (material) {
        const auto materialLoad = LoadAsync(material);
        renderer->material = co_await materialLoad;
    }
    const auto meshLoad = LoadAsync(meshReference);
    renderer->mesh = co_await meshLoad;
    // Set last, so a routine that was cut short starts again from the delay at the next enabling.
    loaded = true;
}

void AddressableMeshFilterHandler::Describe(Fields& fields) {
    fields("reference", reference);
}

void AddressableMeshFilterHandler::OnEnable() {
    handle = LoadAsync(reference).Then(
        [this](const std::shared_ptr<Mesh>& mesh) { Object().Get<MeshRenderer>()->mesh = mesh; });
}

void AddressableMeshFilterHandler::OnDisable() {
    if (!handle.IsValid()) return;
    // The renderer lets go of the mesh before the handle is released, so it is not left showing a
    // released asset.
    if (const auto renderer = Object().Get<MeshRenderer>()) renderer->mesh = nullptr;
    handle.Release();
}

} // namespace Project
