/*
 * Covers the visual effects that the manager hands out and those that are built on their own. The
 * fixture initializes the assets before it creates the manager, and the tests count the effects
 * playing in the scene to see whether they start, end and go back to the pool. Effects drawn on
 * the interface are compared with the screen position of a world point, while those in the world
 * are followed along their paths. Repeated rounds reveal state left over from an earlier use.
 */
#include "core/input/PointerTriggers.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/StageTest.h"
#include "presentation/effects/AngrySmileEffect.h"
#include "presentation/effects/EffectsManager.h"
#include "presentation/effects/FillEffects.h"
#include "presentation/effects/ParticleEffects.h"
#include "presentation/ui/UiManager.h"
#include "world/money/BigNumber.h"

namespace Testing {
namespace {

const Vec3 OutOfView{200, 0, -200};

class EffectsTest : public StageTest {
protected:
    EffectsTest() {
        Build(R"({ "use": "AssetSystem" })")->Get<AssetSystem>()->Initialize();
        effects = Build(R"({ "use": "Effects" })")->Get<EffectsManager>();
    }

    static std::vector<Handle<VisualEffect>> Playing() { return FindAllInScene<VisualEffect>(); }

    Handle<EffectsManager> effects;
};

TEST_F(EffectsTest, CoinsAndPuffsPlayOnlyInViewAndClearThemselvesAway) {
    // Both requests are dropped for a place that the camera cannot see, so nothing is playing even
    // after two frames.
    effects->ShowFeeEffect(BigNumber(4310), OutOfView, false);
    effects->ShowVzhuh(OutOfView);
    RunFrames(2);
    EXPECT_TRUE(Playing().empty());

    // The second round takes the pop-up from the pool.
    for (const float x : {0.f, 5.f}) {
        effects->ShowFeeEffect(BigNumber(4310), {x, 5, 0}, true);
        effects->ShowVzhuh({x, 0, 0});
        RunSeconds(0.2f);
        ASSERT_EQ(Playing().size(), 2u);
        const auto text = FindInScene<Text>();
        EXPECT_EQ(text->Value(), "<sprite=2>4310");
        EXPECT_GT(text->Alpha(), 0.9f);
        EXPECT_NEAR(text->Object().Position().x, x, 0.01f);
        // The pop-up starts at height 5 and rises, so after 0.2 seconds it is above that but has
        // not gone far.
        EXPECT_THAT(text->Object().Position().y, testing::AllOf(testing::Gt(5), testing::Lt(9)));
        RunSeconds(2);
        EXPECT_TRUE(Playing().empty());
    }
}

TEST_F(EffectsTest, AFillSticksToItsPointAndWaitsWhileTheCameraIsOff) {
    const Vec3 spot{4, 5.5f, -3};
    const auto fill = effects->ShowProgress(spot, 2);
    const auto done = [&] { return fill->Object().Find("Fill")->Get<Image>()->FillAmount(); };
    cameras->FocusOn({10, 0, 0});
    camera->SetOrthographicSize(60);
    RunSeconds(1);
    // One second of a two-second fill gives 0.5, although the camera has moved and zoomed
    // meanwhile.
    EXPECT_NEAR(done(), 0.5f, 0.02f);
    // The fill is placed in screen pixels, so the world point is projected and its depth dropped.
    ExpectNear(fill->Object().Position(), Vec3(Vec2(camera->WorldToScreen(spot)), 0), 0.5f);
    // Doubling the camera size from 30 to 60 halves the scale, which keeps the fill in proportion
    // to the world.
    ExpectNear(fill->Object().LocalScale(), Vec3(0.5f));

    cameras->TurnOff();
    RunSeconds(1);
    // Had the fill gone on while the camera was off, this further second would have completed it.
    EXPECT_NEAR(done(), 0.5f, 0.02f);
}

TEST_F(EffectsTest, AFillStoppedTwiceReturnsToThePoolOnceAndStartsEmpty) {
    const auto first = effects->ShowProgress({}, 1);
    RunSeconds(0.5f);
    effects->ReleaseEffects();
    // The effect has already been released by the manager, so this second stop must not put it
    // into the pool again.
    first->Stop();
    RunFrames();
    EXPECT_TRUE(Playing().empty());

    const auto again = effects->ShowProgress({}, 1);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->Object().Find("Fill")->Get<Image>()->FillAmount(), 0);
    // If the pool held the same effect twice, this request would hand out the one that is already
    // in use.
    EXPECT_NE(effects->ShowProgress({}, 1), again);
}

TEST_F(EffectsTest, AnAngrySmileAnswersOneTapAndLeavesInItsOwnTime) {
    Define("LockersStandIn", R"({ "NotifyParentsOnShowOnHide": {},
        "UiElementWithType": { "uiElementType": "Lockers", "useElementHandlers": true } })");
    const auto ui =
        Build(R"({ "PointerInputModule": {}, "UiManager": { "expandedSafe": ".", "expandedRaw": ".", "scaledRaw": ".",
        "elementInfos": [{ "element": "LockersStandIn" }] } })")
            ->Get<UiManager>();
    ui->Initialize();
    effects->ShowAngrySmile(SceneObject::Create("Guest"), false, nullptr, AngrySmileMessage::Lockers());
    RunFrames(2);

    // The tap is aimed 30 pixels above the effect's own position, where the bubble is drawn.
    const Vec2 bubble = Vec2(FindInScene<AngrySmileEffect>()->Object().Position()) + Vec2(0, 30);
    // The first tap opens the element and the second must not. Hiding everything in between keeps
    // the first opening from being mistaken for a second one.
    for (const bool opens : {true, false}) {
        Use<Input>().Press(0, bubble);
        Use<Input>().Release(0, bubble);
        RunFrames(2);
        EXPECT_EQ(ui->IsShowing(UiElementType::Lockers), opens);
        ui->HideUiElements(UiElementType::All);
    }
    // The taps do not end the effect; it goes only after its own time has run out.
    EXPECT_EQ(Playing().size(), 1u);
    RunSeconds(2);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(EffectsTest, ATravellerGoesRoundItsWaypoints) {
    Define("TestTraveller", "{}");
    const auto path =
        Build(R"({ "MoveByWaypointsEffect": { "waypoints": "Path", "speed": 2, "effect": "TestTraveller" },
        "children": [{ "name": "Path", "children": [{ "at": [0, 0, 0] }, { "at": [3, 0, 0] }, { "at": [3, 0, 4] }] }] })");
    path->Get<VisualEffect>()->Play();
    // The waypoints form a triangle with sides 3, 4 and 5. At speed 2, 2.5 seconds cover 5 units:
    // 3 along x and 2 along z. After 6.5 seconds it is 13 units, one full round of 12 and 1 more,
    // which gives (1, 0, 0).
    RunSeconds(2.5f);
    ExpectNear(path->Find("TestTraveller")->Position(), {3, 0, 2}, 0.1f);
    RunSeconds(4);
    ExpectNear(path->Find("TestTraveller")->Position(), {1, 0, 0}, 0.1f);
}

TEST_F(EffectsTest, MagnetParticlesVanishAtTheirGoal) {
    const auto magnet =
        Build(R"({ "ParticleSystem": { "flat": true, "loop": false, "burst": 3, "speed": 0, "lifetime": 9 },
        "MagnetParticles": { "particles": ".", "delay": 1, "p2": [10, 0, 0] } })");
    const auto& particles = magnet->Get<ParticleSystem>()->Particles();
    magnet->Get<UIElement>()->Show();
    // The pull begins after a delay of 1 second; at 1.15 the particles are on their way, and by
    // 1.3 they have arrived and been removed.
    RunSeconds(1.15f);
    ASSERT_EQ(particles.size(), 3u);
    EXPECT_GT(particles[0].position.x, 0);
    RunSeconds(0.15f);
    EXPECT_TRUE(particles.empty());
}

TEST_F(EffectsTest, ATentsCoinBobsFromTheSameHeightEachTime) {
    const auto coin = Build(R"({ "at": [0, 4, 0], "FoodTentCoinEffect": {} })")->Get<VisualEffect>();
    // If the second round took its base height from where the bobbing had left the coin, it would
    // drift away from 5. Stopping therefore has to bring the coin back to height 4 as well as hide
    // it.
    for (int round = 0; round < 2; ++round) {
        coin->Play();
        RunSeconds(5);
        EXPECT_NEAR(coin->Object().Position().y, 5, 0.05f);
        ExpectNear(coin->Object().Forward(), {1, 0, 0}, 0.1f);
        coin->Stop();
        RunSeconds(1);
        EXPECT_FALSE(coin->Object().IsActiveSelf());
        ExpectNear(coin->Object().Position(), {0, 4, 0});
    }
}

TEST_F(EffectsTest, AFillOfConstantSizeStandsOverItsPointInTheGivenRoot) {
    const auto root = Build(R"({ "Canvas": {}, "children": [{ "name": "Fill", "rect": { "size": 50 }, "panel": "white",
        "FillImageEffect": { "fillImage": ".", "releaseOnStop": false } }] })");
    const auto fill = root->Find("Fill");
    const Vec3 spot{4, 5.5f, -3};
    // The effect is played directly, without the manager, so the context supplies the point, the
    // duration and the root in which the fill is placed.
    fill->Get<VisualEffect>()->Play(FillContext{spot, 2, root->Get<RectTransform>()});
    RunSeconds(1);
    EXPECT_NEAR(fill->Get<Image>()->FillAmount(), 0.5f, 0.02f);
    ExpectNear(fill->Position(), Vec3(Vec2(camera->WorldToScreen(spot)), 0), 0.5f);
    fill->Get<VisualEffect>()->Stop();
    // With releaseOnStop off, stopping only deactivates the object, which belongs to the scene
    // built here.
    EXPECT_FALSE(fill->IsActiveSelf());
}

TEST_F(EffectsTest, ClicksInQuickSuccessionShowOneEffect) {
    // A minimal source of clicks: the test emits on the same subject that the handler receives
    // from OnClick.
    struct Clickable final : Behaviour, IClickable {
        Stream<> OnClick() override { return clicks; }
        Subject<> clicks;
    };
    Define("TestBurst", R"({ "ParticleSystem": {}, "SimpleParticlesEffect": { "particles": ".", "duration": -1 } })");
    const auto source =
        Build(R"({ "EffectClickHandler": { "clickableSource": ".", "root": ".", "effect": "TestBurst" } })")
            ->Add<Clickable>();
    // The clicks come 0.3 seconds apart. The second is too close to the first and is ignored; the
    // third, 0.6 seconds after the first, adds an effect while the earlier one is still playing.
    for (const std::size_t shown : {1, 1, 2}) {
        RunSeconds(0.3f);
        source->clicks.Emit();
        EXPECT_EQ(Playing().size(), shown);
    }
}

} // namespace
} // namespace Testing
