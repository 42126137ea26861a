#pragma once

#include <vector>

#include "core/Namespaces.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class TweenAnimation;
}

namespace Project {

/// The tent that the heroes share. It shows whether any of them is out.
class HeroBehaviour final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void OnLeaveTent();
    void OnReturnToTent();
    int HeroesOut() const { return heroesOut; }

private:
    void OnDisable() override { PauseAnimations(); }
    void PauseAnimations() const;

    Handle<SceneObject> heroIndicator;
    std::vector<Handle<TweenAnimation>> animations;
    int heroesOut = 0;
};

/// Opens the heroes' screen when their tent is tapped, once they have arrived.
class HeroTentInputHandler final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Handle<SceneObject> clickTrigger;
};

} // namespace Project
