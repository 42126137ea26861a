#pragma once

#include <map>
#include <memory>

#include "core/controllers/MainController.h"

namespace Project {

class EffectsManager;
class GameState;

/// What stands behind `Game`.
class GameServices final : public Module {
public:
    /// Makes the game's broker, and from then on registers the controllers that announce themselves on it.
    void Open();
    void Close();

    /// The registered controller of a type, or null.
    std::shared_ptr<MainController> Find(TypeAlias type) const;

    std::shared_ptr<GameState> gameState;
    std::shared_ptr<MessageBroker> messageBroker;
    Handle<EffectsManager> effectsManager;

private:
    void Register(const std::shared_ptr<MainController>& controller);

    std::map<TypeAlias, std::shared_ptr<MainController>> slots;
    Lifetime session;
};

} // namespace Project
