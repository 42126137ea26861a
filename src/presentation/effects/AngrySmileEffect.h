#pragma once

#include "engine/tween/Tween.h"
#include "presentation/effects/AngrySmileMessage.h"
#include "presentation/effects/WorldSpaceEffect.h"

namespace Engine {
class Button;
}

namespace Project {

/// Who is angry, and about what.
struct AngrySmileContext {
    Handle<SceneObject> target;
    AngrySmileMessage message;
};

/// The bubble over a guest who can't get in. A tap on it leads to the remedy.
class AngrySmileEffect final : public WorldSpaceEffect {
public:
    void Describe(Fields& fields) override;
    void Play(const Context& context) override;

private:
    void OnStart() override;
    Vec3 SnapPosition() const override;
    void OnPlay(const Context& context) override;
    void Advance(float seconds) override;
    void OnStop() override;
    void OnClick();

    float duration = 2;
    Handle<SceneObject> tweenRoot;
    Vec3 offset{0};
    Handle<Button> button;
    AngrySmileContext complaint;
    float elapsedTime = 0;
    Tween shake;
};

} // namespace Project
