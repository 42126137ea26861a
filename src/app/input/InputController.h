#pragma once

#include <string_view>
#include <vector>

#include "app/input/InputInterfaces.h"
#include "core/utilities/SingletonBehaviour.h"
#include "engine/content/Asset.h"
#include "engine/reactive/Subject.h"

namespace Engine {
class PointerInputModule;
class TouchGestures;
} // namespace Engine

namespace Project {

class InputObject;
class RestrictedInputModule;

/// Decides what the player may touch, routes the back button, and knows the controls that lessons ask for.
class InputController final : public SingletonBehaviour<InputController> {
public:
    ~InputController() override;
    void Describe(Fields& fields) override;

    /// From now on only allowed objects can be touched, and the back button and camera gestures do nothing.
    void SwitchToRestricted();
    /// Also forgets the allowed objects.
    void SwitchToRegular();
    bool IsRestricted() const { return restrictedMode; }
    void AddAllowed(const Handle<SceneObject>& object);
    void RemoveAllowed(const Handle<SceneObject>& object);

    const Stream<>& OnBackButton() const { return onBackButton; }
    /// A back press removes the newest handler and calls it.
    void AddBackButtonHandler(IBackButtonHandler& handler);
    void RemoveBackButtonHandler(IBackButtonHandler& handler);

    void AddInputObject(InputObject& object);
    void RemoveInputObject(InputObject& object);
    /// The first registered with that tag, or null.
    Handle<InputObject> GetInputObject(std::string_view tag) const;

    /// What start-up makes the asset system from.
    const TemplateRef& AssetSystemTemp() const { return assetSystemTemp; }

private:
    void OnCreated() override;
    void OnUpdate() override;
    void SetRestricted(bool restricted);
    void CallNewestHandler();

    Handle<PointerInputModule> regularModule;
    Handle<RestrictedInputModule> restrictedModule;
    Handle<TouchGestures> touchGestures;
    TemplateRef assetSystemTemp;

    std::vector<Handle<InputObject>> inputObjects;
    std::vector<IBackButtonHandler*> backButtonHandlers;
    Subject<> onBackButton;
    bool restrictedMode = false;
};

} // namespace Project
