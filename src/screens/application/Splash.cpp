/*
 * Loads the game scene behind a splash and then takes the splash away. Each script's Play waits
 * for the next frame and then awaits the shared LoadGame, so the code after that await runs with
 * the load finished. One script fades its logo and destroys its object, one disables itself, and
 * one destroys its object at once.
 */
#include "screens/application/Splash.h"

#include "engine/content/Fields.h"
#include "engine/content/Loading.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Project {
namespace {

constexpr Vec2 ReferenceScreen{1080, 1920};
constexpr Vec2 ReferenceOffset{378, 937};
constexpr Vec2 ReferenceLogoSize{324, 284};
/// A screen taller than this, in widths, is scaled by its width.
constexpr double TallScreen = 1.76;

} // namespace

Routine SplashScript::LoadGame() {
    auto loading = InstantiateAsync(TemplateRef{GameScene});
    co_await loading;
}

void LoadGameScene::Describe(Fields& fields) {
    fields("logo", logo);
    fields.Optional("displayTime", displayTime);
    fields.Optional("fadeTime", fadeTime);
    fields.Optional("afterFadeTime", afterFadeTime);
}

Routine LoadGameScene::Play() {
    co_await Wait::NextFrame();
    const double began = Frame::Time();
    co_await LoadGame();

    // Load time counts towards displayTime: with 2 seconds set, a load of 1.5 leaves 0.5 to wait,
    // and a load of 3 skips the wait.
    const float remaining = displayTime - static_cast<float>(Frame::Time() - began);
    if (remaining > 0) co_await Wait::Seconds(remaining);
    Tweens::To(
        *logo, [image = logo] { return image->Alpha(); }, [image = logo](float alpha) { image->SetAlpha(alpha); }, 0.f,
        fadeTime);
    // The tween isn't awaited, so this wait must cover fadeTime before the object is destroyed.
    co_await Wait::Seconds(fadeTime + afterFadeTime);
    Object().Destroy();
}

Rect LoadGameSceneV2::LogoRect(Vec2 screen) {
    const bool tall = static_cast<double>(screen.y) / screen.x > TallScreen;
    // A 1080 by 2340 screen has a ratio of 2.17, so its scale is 1080 / 1080 = 1; 1536 by 2048 has
    // 1.33 and takes 2048 / 1920 = 1.07.
    const float scale = tall ? screen.x / ReferenceScreen.x : screen.y / ReferenceScreen.y;
    return {ReferenceOffset * scale, (ReferenceOffset + ReferenceLogoSize) * scale};
}

void LoadGameSceneV2::Describe(Fields& fields) {
    fields("background", background);
    fields("logo", logo);
}

Routine LoadGameSceneV2::Play() {
    const Vec2 screen = Use<Screen>().Size();
    const Rect place = LogoRect(screen);
    RectTransform& rect = logo->Transform();
    // LogoRect measures down from the top while anchors measure up from the bottom, so y is
    // flipped and the rect's max.y gives the lower anchor.
    rect.SetAnchors(Vec2(place.min.x, screen.y - place.max.y) / screen,
                    Vec2(place.max.x, screen.y - place.min.y) / screen);
    // With no size or offset of its own, the logo fills exactly the area between its anchors.
    rect.SetSizeDelta(Vec2(0));
    rect.SetAnchoredPosition(Vec2(0));

    co_await Wait::NextFrame();
    co_await LoadGame();
    // Disabling leads to OnDisable, which hides both images; the object itself stays.
    SetEnabled(false);
}

void LoadGameSceneV2::SetDrawn(bool drawn) {
    background->SetEnabled(drawn);
    logo->SetEnabled(drawn);
}

Routine LoadMainScene::Play() {
    co_await Wait::NextFrame();
    co_await LoadGame();
    Object().Destroy();
}

} // namespace Project
