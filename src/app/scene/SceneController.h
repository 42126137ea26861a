#pragma once

#include <string>

#include "core/controllers/MainController.h"
#include "core/states/StackState.h"
#include "engine/content/Loading.h"
#include "engine/scene/Behaviour.h"

namespace Core {
class SceneInfoBehaviour;
}

namespace Project {

/// Names a scene: a template that stands at the top of the hierarchy.
struct SceneInfo {
    std::string sceneName;

    void Read(const Node& node);
    void SaveBinary(BinaryWriter& writer) const;
    void LoadBinary(BinaryReader& reader);
};

/// The scene that an entity belongs to.
class SceneComponent final : public SavedComponent {
public:
    void Describe(Fields& fields) override;
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    SceneInfo sceneInfo;
};

/// The scene that a session starts in.
class SessionScenes final : public SavedComponent {
public:
    void Describe(Fields& fields) override;
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    SceneInfo defaultScene;
};

/// A scene's own work after it is loaded and before it is unloaded.
class SceneProcessor : public Behaviour {
public:
    virtual Routine ProceedSceneLoading() = 0;
    virtual Routine PrepareSceneUnloading() = 0;

protected:
    bool sceneLoadingProcessed = false;
};

/// Gives a freshly loaded scene a few frames to settle.
class DefaultSceneProcessor final : public SceneProcessor {
public:
    Routine ProceedSceneLoading() override;
    Routine PrepareSceneUnloading() override;
};

/// Knows the scene that the game runs in.
class SceneController final : public MainController {
public:
    /// Puts another scene in the place of the current one, and waits for its processor.
    class LoadSceneState final : public InstantState {
    public:
        LoadSceneState(std::shared_ptr<SceneController> controller, SceneInfo sceneInfo, bool forceReload)
            : controller(std::move(controller)), sceneInfo(std::move(sceneInfo)), forceReload(forceReload) {}
        void Enter(IStackStateMachine& machine) override;

    private:
        Routine Load(HeldState held);

        std::shared_ptr<SceneController> controller;
        SceneInfo sceneInfo;
        bool forceReload;
    };

    void Initialize() override;

    const SceneInfo& CurrentScene() const { return currentScene; }
    /// Null if the scene has none.
    const Handle<Core::SceneInfoBehaviour>& SceneInfoBehaviour() const { return sceneInfoBehaviour; }

private:
    SceneInfo currentScene;
    Handle<SceneObject> sceneRoot;
    Handle<Core::SceneInfoBehaviour> sceneInfoBehaviour;
    Handle<SceneProcessor> sceneProcessor;
};

} // namespace Project
