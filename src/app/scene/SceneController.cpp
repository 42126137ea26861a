/*
 * Keeps track of the scene the game runs in and swaps it for another. Initialize adopts the scene
 * that already stands in the hierarchy; LoadSceneState later replaces or keeps it, then waits for
 * that scene's processor before it completes. The state writes straight into the controller's
 * fields, so the root, the name and the two behaviours change together.
 */
#include "app/scene/SceneController.h"

#include "app/startup/AppInitializer.h"
#include "core/links/SceneObjectLinks.h"
#include "core/serialization/Binary.h"
#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"

namespace Project {

void SceneInfo::Read(const Node& node) {
    sceneName = node.As<TemplateRef>().id;
}

void SceneInfo::SaveBinary(BinaryWriter& writer) const {
    writer.Write(sceneName);
}

void SceneInfo::LoadBinary(BinaryReader& reader) {
    reader.Read(sceneName);
}

void SceneComponent::Describe(Fields& fields) {
    fields("sceneInfo", sceneInfo);
}

void SceneComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(sceneInfo);
}

void SceneComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(sceneInfo);
}

void SessionScenes::Describe(Fields& fields) {
    fields("defaultScene", defaultScene);
}

void SessionScenes::SaveBinary(BinaryWriter& writer) const {
    writer.Write(defaultScene);
}

void SessionScenes::LoadBinary(BinaryReader& reader) {
    reader.Read(defaultScene);
}

Routine DefaultSceneProcessor::ProceedSceneLoading() {
    constexpr int FramesToSettle = 10;
    // Once the wait is over, further calls return at once, until PrepareSceneUnloading clears the
    // flag.
    if (sceneLoadingProcessed) co_return;
    co_await Wait::Frames(FramesToSettle);
    sceneLoadingProcessed = true;
}

Routine DefaultSceneProcessor::PrepareSceneUnloading() {
    sceneLoadingProcessed = false;
    co_return;
}

void SceneController::Initialize() {
    MainController::Initialize();
    // Without an initializer the name stays empty and the root null, so the first load of a named
    // scene instantiates it and has nothing to destroy.
    if (const auto initializer = FindInScene<AppInitializer>()) {
        sceneRoot = &initializer->Object();
        currentScene = {sceneRoot->Name()};
    }
    sceneInfoBehaviour = FindInScene<Core::SceneInfoBehaviour>();
}

void SceneController::LoadSceneState::Enter(IStackStateMachine& machine) {
    Run(Load(machine.Hold()), controller->GetLifetime());
}

Routine SceneController::LoadSceneState::Load(HeldState held) {
    SceneController& scenes = *controller;
    if (forceReload || scenes.currentScene.sceneName != sceneInfo.sceneName) {
        const InstanceLoading loading = InstantiateAsync(TemplateRef{sceneInfo.sceneName});
        // The new root is checked before the old one is destroyed, so an unknown name leaves the
        // current scene standing.
        const Handle<SceneObject> root = co_await loading;
        if (!root) co_return held.Fail(BrimbleError::Message("There is no scene " + sceneInfo.sceneName));
        if (scenes.sceneRoot) scenes.sceneRoot->Destroy();
        scenes.sceneRoot = root;
        scenes.currentScene = sceneInfo;
        // Searched under the new root, so that nothing of the old scene can be picked up.
        scenes.sceneInfoBehaviour = root->GetInChildren<Core::SceneInfoBehaviour>();
        scenes.sceneProcessor = root->GetInChildren<SceneProcessor>();
    } else {
        if (!scenes.sceneInfoBehaviour) scenes.sceneInfoBehaviour = FindInScene<Core::SceneInfoBehaviour>();
        // Initialize doesn't look for the processor, so a first load that keeps the scene finds it
        // here.
        if (!scenes.sceneProcessor) scenes.sceneProcessor = FindInScene<SceneProcessor>();
    }
    // A scene swapped in above stays in place even when this fails.
    if (!scenes.sceneProcessor) co_return held.Fail(BrimbleError::Message("Нет SceneProcessor в сцене"));
    co_await scenes.sceneProcessor->ProceedSceneLoading();
    held.Complete();
}

} // namespace Project
