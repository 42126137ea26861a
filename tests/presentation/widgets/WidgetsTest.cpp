/*
 * Builds the game's widgets from JSON on a pixel canvas and checks how they look and what they
 * report after touches, calls and passing time. Each test calls Show first, which replaces the
 * canvas that The, RectOf, Tap and IsActive search by path. Most then move the clock on by frames,
 * since looks and tweens change over time; checks made without a frame in between require the
 * effect at once. The expected numbers follow from the sizes, durations and colours given in the
 * JSON.
 */
#include "core/states/Progress.h"
#include "engine/content/Content.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "presentation/Register.h"
#include "presentation/ui/AnimatedElements.h"
#include "presentation/ui/ColorsLibrary.h"
#include "presentation/ui/TechUi.h"
#include "presentation/widgets/ProgressBars.h"
#include "presentation/widgets/SelectionIndicator.h"
#include "presentation/widgets/Toggles.h"
#include "support/InterfaceTest.h"

namespace Testing {
namespace {

using namespace Project;
using testing::ElementsAre;

class WidgetsTest : public InterfaceTest {
protected:
    // The base has registered the engine's types and the content by now; these types must follow
    // before Show builds a template that uses them.
    WidgetsTest() { RegisterPresentation(Types()); }

    // Reads the object's own flag, whatever its parents' state. The path must exist.
    bool IsActive(std::string_view path) { return canvas->Find(path)->IsActiveSelf(); }
};

TEST_F(WidgetsTest, ABarFollowsItsSourceUntilThatIsRemoved) {
    Show(R"({ "name": "Bar", "use": "Bar", "with": { "height": 64 }, "rect": { "width": 200 } })");
    auto& bar = The<ProgressBar>("Bar");
    const auto progress = std::make_shared<ManualProgress>();
    progress->SetProgress(0.25f);
    bar.SetProgressSource(progress, true);
    // The true passed with the source turns the progress round: 200 * (1 - 0.25) = 150.
    EXPECT_FLOAT_EQ(RectOf("Fill").Width(), 150);

    progress->SetProgress(0.75f);
    RunFrames();
    EXPECT_FALSE(IsActive("Fill"));
    // At 0.75 the width is 200 * 0.25 = 50, less than the height of 64, and Start is drawn in
    // place of Fill.
    EXPECT_FLOAT_EQ(RectOf("Start").Width(), 50);

    bar.RemoveProgress();
    progress->SetProgress(1);
    RunFrames();
    // The removed source now stands at 1, which would give a width of 0 if the bar still listened.
    EXPECT_FLOAT_EQ(RectOf("Start").Width(), 50);
    // Values above 1 are held to a full bar.
    bar.SetValue(7);
    EXPECT_FLOAT_EQ(RectOf("Fill").Width(), 200);
}

TEST_F(WidgetsTest, TabsReportOnlyNewChoicesOfTheirOwn) {
    Show(
        R"({ "name": "Tabs", "use": "Tabs", "with": { "tabs": [{ "name": "A", "use": "Tab" }, { "name": "B", "use": "Tab" }] },
        "children": [{ "name": "Stray", "use": "Tab" }] })");
    auto& group = The<RadioButtonsGroup>("Tabs");
    std::vector<int> chosen;
    group.OnRadioButtonSelected().Subscribe([&](int index) { chosen.push_back(index); });
    // The subscriber is already listening, but a choice made by code is not reported: index 0 is
    // missing from the list below.
    group.SetActiveButton(0);
    const Colour lit = The<Image>("A/Face").GetColour();
    // A is already active and the second B changes nothing, so only the first B is reported. Stray
    // is a child of the group but not in its "tabs", and gets an error in the log instead.
    for (const char* tab : {"A", "B", "B", "Stray"}) Tap(tab);

    EXPECT_THAT(chosen, ElementsAre(1));
    EXPECT_EQ(The<Image>("B/Face").GetColour(), lit);
    EXPECT_NE(The<Image>("A/Face").GetColour(), lit);
    EXPECT_THAT(log.Take(), ElementsAre("Stray не входит в группу Tabs"));
}

TEST_F(WidgetsTest, ASwitchFlipsOnceAClickHoweverOftenItWasFollowed) {
    Show(R"({ "name": "It", "use": "Switch" })");
    // Asking for Selected a second time must not hook up the click twice, or each tap would flip
    // the switch and flip it back.
    The<OnOffButton>("It").Selected().Subscribe([] {}).Dispose();
    std::vector<bool> states;
    The<OnOffButton>("It").Selected().Subscribe([&](bool on) { states.push_back(on); });
    for (int tap = 0; tap < 3; ++tap) Tap("It");
    RunSeconds(0.3f);
    // The first true is the current state, handed over on subscribing; the other three come from
    // the taps.
    EXPECT_THAT(states, ElementsAre(true, false, true, false));
    EXPECT_LT(RectOf("Knob").Centre().x, RectOf("It").Centre().x);
}

TEST_F(WidgetsTest, AButtonGivesAndRecoversEvenIfItIsDisabledWhileHeld) {
    Show(R"({ "name": "It", "use": "TextButton" })");
    const Colour normal = The<Image>("Face").GetColour();
    Press({540, 960});
    RunSeconds(0.2f);
    // The face is 300 wide at rest and shrinks while pressed.
    EXPECT_LT(RectOf("Face").Width(), 290);

    // Disabled with the finger still down: the size must recover all the same, while the colour
    // ends up different from the normal one.
    The<Button>("It").SetInteractable(false);
    Release({540, 960});
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(RectOf("Face").Width(), 300);
    EXPECT_NE(The<Image>("Face").GetColour(), normal);
}

TEST_F(WidgetsTest, PageDotsGrowAndAreKept) {
    Show(R"({ "name": "Dots", "use": "PageDots" })");
    auto& dots = The<SelectionIndicator>("Dots");
    dots.SetTotal(5);
    dots.SetTotal(3);
    dots.SetSelected(1);
    // Out of range for three dots, so the choice of 1 stands: the first and third sprites match
    // and the second differs.
    dots.SetSelected(7);
    const auto shown = canvas->GetAllInChildren<Image>();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->GetSprite(), shown[2]->GetSprite());
    EXPECT_NE(shown[0]->GetSprite(), shown[1]->GetSprite());
    // Lowering the total hides dots rather than removing them, so the five made for the first
    // total are still among the six children.
    EXPECT_EQ(dots.Object().Children().size(), 6u);
}

TEST_F(WidgetsTest, DecorationsMoveOnlyWhileShown) {
    Show(R"({ "name": "Pulse", "ScaleTween": { "startOnStart": false, "duration": 1 } },
            { "name": "Sparkles", "use": "Sparkles", "with": { "play": false }, "active": false })");
    auto& pulse = The<ScaleTween>("Pulse");
    RunSeconds(0.3f);
    pulse.Show();
    RunSeconds(1.5f);
    pulse.Hide();
    RunSeconds(0.3f);
    // This is where 1.5 s of the tween leave the scale. The 0.3 s before Show and after Hide must
    // add nothing.
    EXPECT_NEAR(pulse.Object().LocalScale().x, 1.1f, 0.01f);

    const auto& particles = The<ParticleSystem>("Sparkles");
    // Show on an inactive object is remembered, and the particles start once the object becomes
    // active.
    The<ParticlesElement>("Sparkles").Show();
    EXPECT_FALSE(particles.IsEmitting());
    particles.Object().SetActive(true);
    EXPECT_TRUE(particles.IsEmitting());
    The<ParticlesElement>("Sparkles").Hide();
    EXPECT_FALSE(particles.IsEmitting());
}

TEST_F(WidgetsTest, GradientsRunAlongTheirAngle) {
    const std::pair<std::string, Vec2> cases[] = {
        {R"("UIGradientSimple": { "color2": "#000000" })", {0, 1}},
        {R"("UIGradientSimple": { "color2": "#000000", "angle": 90 })", {1, 0}},
        {R"("UIGradientComplex": { "gradient": [{ "at": 0.2, "color": "#000000" }, { "at": 0.8, "color": "white" }] })",
         {0, 1}}};
    for (const auto& [gradient, way] : cases) {
        Show(R"({ "name": "It", "rect": { "left": 0, "top": 0, "size": [200, 100] }, "panel": "white", )" + gradient +
             "}");
        for (const UiVertex& vertex : The<Image>("It").Mesh(1).vertices) {
            // The rectangle hangs down from its top left corner, so y runs from -100 to 0. Adding
            // 1 turns that into a fraction from the bottom: (0, -100) gives (0, 0) and (200, 0)
            // gives (1, 1). Red must equal the fraction along the gradient's direction.
            const Vec2 fraction = vertex.position / Vec2(200, 100) + Vec2(0, 1);
            EXPECT_NEAR(vertex.colour.r, glm::dot(fraction, way), 0.001f) << gradient;
        }
    }
}

TEST_F(WidgetsTest, TheTechPanelRunsTheButtonsThatItIsGiven) {
    Show(R"({ "name": "Tech", "use": "TechPanel", "override": { "Panel": { "LocalizationDropdown": null } } })");
    int clicks = 0;
    // Names the new button so that Tap can find it by path.
    const auto name = [](TechButton& button) { button.Object().SetName("Added"); };
    The<TechUi>("Tech").AddButton(
        "Count", [&](TechButton&) { ++clicks; }, name);
    // The panel has to be opened before the added button can be touched.
    Tap("Toggle");
    Tap("Added");
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, DecorationsTurnAndBlendAtTheirOwnPace) {
    Show(R"({ "name": "Spin", "RotationTween": { "targetRotation": [0, 0, 720], "duration": 8 } },
            { "name": "Rock", "RotationPingPong": { "targetRotation": [0, 0, 340], "duration": 1.5 } },
            { "name": "Blend", "panel": "white", "UiGradient": {},
              "GradientTween": { "gradient": ".", "color1": "#000000", "color2": "#ffffff", "duration1": 1 } })");
    RunSeconds(1.5f);
    const auto angleOf = [&](const char* name) { return EulerAngles(canvas->Find(name)->LocalRotation()).z; };
    // 720 degrees in 8 s are 90 a second, hence 135 after 1.5 s. The tolerance of 3 leaves room
    // for the frame that Show runs, worth 1.8 degrees.
    EXPECT_NEAR(angleOf("Spin"), 135, 3);
    // Its 1.5 s are just over, so it is at 340 degrees, which reads as 340 - 360 = -20.
    EXPECT_NEAR(angleOf("Rock"), -20, 1);
    // Black turns white in the first second and is halfway back after another half.
    EXPECT_NEAR(The<UiGradient>("Blend").Colour1().r, 0.5f, 0.03f);
}

TEST_F(WidgetsTest, EachLookOfAButtonFollowsItsState) {
    Show(R"({ "name": "It", "rect": { "size": 200 }, "panel": "white", "TransitionButton": {},
        "AlphaTransition": { "target": ".", "transitionDuration": 0.1, "disabledAlpha": 0.5 },
        "MoveTargetTransition": { "target": "Mark", "transitionDuration": 0.1, "pressedPosition": [0, -8] },
        "SpriteSwapTransition": { "target": "Mark", "normal": "dot.svg", "disabled": "dot-lit.svg" },
        "ToggleImageTransition": { "image": "Mark", "normalState": true, "pressedState": true },
        "TintTransition": { "image": "Mark", "pressed": "#000000" },
        "EffectModeTransition": { "effect": "Mark", "disabledMode": "Grayscale" },
        "children": [{ "name": "Mark", "rect": { "size": 20 }, "image": "dot.svg", "UiEffect": {} }] })");
    const Image& mark = The<Image>("Mark");
    const auto normal = mark.GetSprite();
    Press({540, 960});
    // Twice the transitions' 0.1 s, so they have ended and exact values can be compared.
    RunSeconds(0.2f);
    EXPECT_EQ(The<Image>("It").Alpha(), 1);
    EXPECT_EQ(mark.Transform().AnchoredPosition().y, -8);
    EXPECT_EQ(mark.GetColour(), Colour::Black());
    // No pressed sprite is given, so the normal one stays.
    EXPECT_EQ(mark.GetSprite(), normal);

    Release({540, 960});
    The<Button>("It").SetInteractable(false);
    RunSeconds(0.2f);
    EXPECT_EQ(The<Image>("It").Alpha(), 0.5f);
    // No position is given for the disabled state, so the mark returns to its place.
    EXPECT_EQ(mark.Transform().AnchoredPosition().y, 0);
    EXPECT_NE(mark.GetSprite(), normal);
    // Only the normal and pressed states are switched on in ToggleImageTransition, so disabling
    // the button turns the image off.
    EXPECT_FALSE(mark.IsEnabled());
    EXPECT_EQ(The<UiEffect>("Mark").Mode(), EffectMode::Grayscale);
}

TEST_F(WidgetsTest, ALibraryGivesTheFirstColourOfANameOrWhite) {
    Define("TestColours", R"({ "type": "ColorsLibrary",
        "colors": [{ "colorName": "Night", "color": "#000000" }, { "colorName": "Night", "color": "#0000ff" }] })");
    const auto library = Load<ColorsLibrary>("TestColours");
    EXPECT_EQ(library->GetColor("Night"), Colour::Black());
    // Names are case-sensitive, and an unknown one gives white.
    EXPECT_EQ(library->GetColor("night"), Colour::White());
    EXPECT_THAT(library->ColorNames(), ElementsAre("Night", "Night"));
}

TEST_F(WidgetsTest, AnimationsRestartAtEachShowAndEndAtEachHide) {
    Show(R"({ "name": "It", "TweenAnimationsUIElement": {},
              "TweenAnimation": { "kind": "Scale", "from": 0.5, "to": 2, "autoPlay": false } })");
    auto& element = The<UIElement>("It");
    // The first round hides an element that was never shown, which still puts it at the end value.
    // The second proves that a finished animation starts again from 0.5.
    for (int round = 0; round < 2; ++round) {
        element.Hide();
        EXPECT_EQ(element.Object().LocalScale().x, 2);
        element.Show();
        EXPECT_EQ(element.Object().LocalScale().x, 0.5f);
    }
}

} // namespace
} // namespace Testing
