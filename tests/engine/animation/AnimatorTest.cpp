/*
 * Drives an Animator through states written as JSON and reads the result off two leg bones. A test
 * calls Rig, lets time run and then looks at a bone. Time alone does not show there: the pose is
 * applied when a view sees the body, when Posed asks for it, or before an event is heard.
 */
#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/content/Node.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class AnimatorTest : public Testing::EngineTest {
protected:
    // The legs rest at x 1 and -1, from which the expected positions are counted. In the format
    // string {{ and }} stand for single braces, and the lone {} takes the states.
    void Rig(std::string_view states) {
        body = Build(fmt::format(R"({{ "Animator": {{ "set": {{ "states": {{ {} }} }} }},
            "children": [ {{ "name": "leg.R", "at": [1, 0, 0] }}, {{ "name": "leg.L", "at": [-1, 0, 0] }} ] }})",
                                 states));
        animator = body->Get<Animator>();
    }

    Vec3 Posed(const char* bone = "leg.R") {
        animator->Pose();
        return body->Find(bone)->LocalPosition();
    }

    Handle<SceneObject> body;
    Handle<Animator> animator;
};

TEST_F(AnimatorTest, BonesMoveFromTheirRestAndOnlyWhenSeenOrAskedFor) {
    Rig(R"("Walk": { "length": 2, "bones": { "leg.*": { "x": 2, "y": [0, 4], "lag": 0.5 } } })");
    RunSeconds(1);
    Use<Renderer>().Preparing.Emit({.position = {500, 0, 0}});
    EXPECT_EQ(body->Find("leg.R")->LocalPosition(), Vec3(1, 0, 0));
    Use<Renderer>().Preparing.Emit({});
    EXPECT_LT(glm::distance(body->Find("leg.R")->LocalPosition(), Vec3(3, 4, 0)), 0.01f);
    // The lag of 0.5 puts leg.L half a round behind, back at y 0, and its x is mirrored: -1 - 2 =
    // -3, where leg.R has 1 + 2 = 3.
    EXPECT_LT(glm::distance(Posed("leg.L"), Vec3(-3, 0, 0)), 0.01f);

    animator->Play("Walk");
    RunSeconds(2.5f);
    EXPECT_NEAR(Posed().y, 2, 0.01f);
}

TEST_F(AnimatorTest, FadesBlendAndUnknownStatesChangeNothing) {
    Rig(R"("Idle": {}, "Raised": { "bones": { "leg.R": { "y": 8 } } })");
    animator->CrossFade("Raised", 0.8f);
    RunSeconds(0.2f);
    // A quarter of the fade, 0.2 of 0.8 seconds, gives a quarter of 8.
    EXPECT_NEAR(Posed().y, 2, 0.01f);
    RunSeconds(1);
    animator->Play("Fly");
    EXPECT_EQ(log.Take().size(), 1);
    EXPECT_EQ(Posed().y, 8);

    body->SetActive(false);
    body->SetActive(true);
    EXPECT_EQ(Posed().y, 0);
}

TEST_F(AnimatorTest, ParametersChangeStateAndPace) {
    Rig(R"("Idle": { "goes": { "Walk": { "State": 1 } } },
           "Walk": { "pace": { "Speed": 10 }, "goes": { "Rear": { "State": 1, "Speed": [15, 99] } },
                     "bones": { "leg.R": { "y": { "spin": 10 } } } },
           "Rear": { "length": 0.5, "next": "Rest" }, "Rest": {})");
    animator->SetInteger("State", 1);
    animator->SetFloat("Speed", 5);
    RunSeconds(1);
    // Speed 5 against a pace of 10 runs Walk at half rate, so a spin of 10 a second gives 5.
    EXPECT_NEAR(Posed().y, 5, 0.01f);

    animator->SetFloat("Speed", 20);
    RunFrames();
    EXPECT_EQ(animator->CurrentStateName(), "Rear");
    RunSeconds(0.6f);
    EXPECT_EQ(animator->CurrentStateName(), "Rest");
}

TEST_F(AnimatorTest, EventsComeOncePerRoundInOrderAndMayStopTheAnimator) {
    Rig(R"("Shoot": { "length": 0.33, "events": { "Loose": 0.99, "Nock": 0 }, "bones": { "leg.R": { "y": 3 } } })");
    std::string heard;
    animator->Events.Subscribe([&](const std::string& event) {
        EXPECT_EQ(body->Find("leg.R")->LocalPosition().y, 3);
        heard += event[0];
        // Two seconds hold six rounds of 0.33, or twelve events; switching the body off at the
        // sixth event must silence the rest.
        if (heard.size() == 6) body->SetActive(false);
    });
    RunSeconds(2);
    EXPECT_EQ(heard, "NLNLNL");
}

TEST_F(AnimatorTest, FaultySetsAreRefused) {
    for (const char* states : {R"("A": { "length": 0 })", R"("A": { "next": "B" })", R"("A": { "like": "B" }, "B": {})",
                               R"("A": { "goes": { "B": {} } })", R"("A": { "moments": [0, 0.5, 0.5] })",
                               R"("A": { "bones": { "leg.R": { "twist": 3 } } })", ""}) {
        EXPECT_THROW(Rig(states), ContentError) << states;
    }
}

} // namespace
