/*
 * Wraps asset loading in callbacks for code that is not itself a routine. `InstantiateGameObject`
 * builds on `LoadGameObject`, which runs `LoadThen` on the host.
 */
#include "app/addressables/AssetReferences.h"

#include "engine/content/Cloning.h"
#include "engine/content/Loading.h"
#include "engine/scene/Behaviour.h"

namespace Project::AssetReferenceExtensions {
namespace {

// The parameters are taken by value because the routine outlives the call that started it. A
// failed load still reaches the callback, with null.
Routine LoadThen(TemplateRef reference, ObjectCallback callback) {
    const auto loading = LoadAsync(reference);
    const std::shared_ptr<Template> loaded = co_await loading;
    if (callback) callback(loaded ? &loaded->Root() : nullptr);
}

} // namespace

Subscription LoadGameObject(Behaviour& host, TemplateRef reference, ObjectCallback callback) {
    return host.StartRoutine(LoadThen(std::move(reference), std::move(callback)));
}

Subscription InstantiateGameObject(Behaviour& host, TemplateRef reference, Vec3 position, Quat rotation,
                                   ObjectCallback callback) {
    // The instance is made in the host's own step, so a host that stops early leaves none behind.
    return LoadGameObject(host, std::move(reference),
                          [position, rotation, callback = std::move(callback)](const Handle<SceneObject>& original) {
                              // The copy is made even when no callback was given, since the
                              // callback is tested only afterwards. A null original skips the copy
                              // and is passed on as null.
                              const auto instance = original ? Instantiate(*original, position, rotation) : nullptr;
                              if (callback) callback(instance);
                          });
}

} // namespace Project::AssetReferenceExtensions
