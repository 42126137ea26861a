#pragma once

#include "core/Namespaces.h"
#include "engine/base/Rect.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Image;
}

namespace Project {

/// A script on the root of the splash scene, which loads the game scene beside it.
class SplashScript : public Behaviour {
public:
    static constexpr auto GameScene = "GameScene";

protected:
    static Routine LoadGame();

private:
    void OnStart() final { StartRoutine(Play()); }
    virtual Routine Play() = 0;
};

/// Keeps the logo up for a least time, and fades it out.
class LoadGameScene final : public SplashScript {
public:
    void Describe(Fields& fields) override;

private:
    Routine Play() override;

    Handle<Image> logo;
    float displayTime = 2;
    float fadeTime = 0.2f;
    float afterFadeTime = 0.1f;
};

/// Places the logo by the screen's own pixels, and stops drawing once the game scene is there.
class LoadGameSceneV2 final : public SplashScript {
public:
    /// In pixels from the top left.
    static Rect LogoRect(Vec2 screen);

    void Describe(Fields& fields) override;

private:
    Routine Play() override;
    void OnEnable() override { SetDrawn(true); }
    void OnDisable() override { SetDrawn(false); }
    void SetDrawn(bool drawn);

    Handle<Image> background;
    Handle<Image> logo;
};

/// Goes as soon as the game scene is there.
class LoadMainScene final : public SplashScript {
    Routine Play() override;
};

} // namespace Project
