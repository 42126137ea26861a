#pragma once

#include <string>

#include "core/assets/AuthoringAssets.h"
#include "core/states/StackState.h"
#include "engine/content/Asset.h"
#include "engine/reactive/Stream.h"
#include "engine/scene/Behaviour.h"

namespace Project {

/// A tagged control that a lesson can ask for. As a state it completes when the player has used it.
class InputObject : public Behaviour, public IStackState {
public:
    /// Just above the tutorial screen.
    static constexpr int OnTopSortingOrder = 201;

    void Describe(Fields& fields) override;
    const std::string& Tag() const { return inputObjectTag; }
    /// For controls that are made from one template and told apart later.
    void SetTag(std::string tag) { inputObjectTag = std::move(tag); }
    void ThisIsPointerRoot() { pointerRoot = nullptr; }

    void Enter(IStackStateMachine& machine) override;
    void HandleMessage(IStackStateMachine& machine, std::string_view context) override;

protected:
    virtual void OnEnter() = 0;

    /// Shows the pointing hand, if there is to be one, and completes after that many uses.
    void CompleteAfter(int count, const Stream<>& uses);
    void Complete();
    void Fail();
    /// Logs what this object lacks, and fails.
    void FailFor(std::string_view problem);

private:
    void OnStart() override;
    void OnDestroy() override;
    void LiftAboveTutorial();
    HeldState Leave();

    std::string inputObjectTag;
    bool placeOnTop = false;
    bool usePointer = false;
    /// This object, unless set.
    Handle<SceneObject> pointerRoot;
    TemplateRef pointerPrefab{"PointingHand"};

    HeldState stateMachine;
    /// What lasts while the player is being asked: the listening, the hand and the place on top.
    Lifetime asking;
};

/// Asks for presses of the button on its object.
class ButtonInputObject final : public InputObject {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnter() override;

    int interactionsCount = 1;
    bool backButtonCounts = false;
};

/// Asks for clicks on the `IClickable` on its object.
class ClickInputObject final : public InputObject {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnter() override;

    int clickCount = 1;
};

/// The tags that lessons may ask for.
class InputObjectsTags final : public ChoicesAsset {
public:
    InputObjectsTags() : ChoicesAsset("tags") {}
};

} // namespace Project
