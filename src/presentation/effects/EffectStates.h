#pragma once

#include "core/states/StackState.h"
#include "engine/scene/SceneObject.h"
#include "presentation/effects/AngrySmileMessage.h"

namespace Project {

class IRewardedPromotionSource;

/// The step of a visit in which a guest complains.
class ShowAngrySmileState final : public InstantState {
public:
    ShowAngrySmileState(Handle<SceneObject> target, bool showIfInvisible,
                        std::shared_ptr<IRewardedPromotionSource> source, AngrySmileMessage message)
        : target(std::move(target)), message(message), showIfInvisible(showIfInvisible), source(std::move(source)) {}
    void Enter(IStackStateMachine& machine) override;

private:
    Handle<SceneObject> target;
    AngrySmileMessage message;
    bool showIfInvisible;
    std::shared_ptr<IRewardedPromotionSource> source;
};

/// The step that clears fills and smiles away before a city goes.
class TurnOffEffects final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

} // namespace Project
