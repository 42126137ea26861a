/*
 * Checks easing and curve values directly, then runs tweens frame by frame and compares the
 * tweened value with what the elapsed time should give. Most timings stop in the middle of a
 * tween, where a wrong start value, delay or loop would show. The other tests cover how tweens
 * end: by completing, by being killed, or together with their target or owner.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenAnimation.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class TweenTest : public Testing::EngineTest {
protected:
    // The tween writes to the fixture's value but belongs to the object, so killing or destroying
    // the object ends it.
    Tween ValueTo(float end, float duration) { return Tweens::Field(*object, value, end, duration); }
    // Linear, so that a value part of the way through can be worked out in the head.
    Tween Evenly(float end, float duration) { return ValueTo(end, duration).SetEase(Ease::Linear); }

    Handle<SceneObject> object = SceneObject::Create("Target");
    float value = 0;
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST(EaseTest, EasesHaveTheirStandardValuesAndMeetTheirEnds) {
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::InQuad, 0.0625f},    {Ease::OutQuad, 0.4375f},   {Ease::InOutCubic, 0.0625f},
        {Ease::OutQuart, 0.6836f},  {Ease::OutBack, 0.8174f},   {Ease::InBack, -0.0641f},
        {Ease::OutBounce, 0.4727f}, {Ease::InOutSine, 0.1464f}, {Ease::OutElastic, 0.9116f}};
    for (const auto& [ease, value] : atAQuarter) EXPECT_NEAR(Eased(ease, 0.25f), value, 1e-3f) << EnumName(ease);
    // Samples just inside the ends and not at 0 and 1, where a special case could hide a jump.
    for (const Ease ease : EnumValues<Ease>()) {
        EXPECT_NEAR(Eased(ease, 1e-6f), 0, 0.01f) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 1 - 1e-6f), 1, 0.01f) << EnumName(ease);
    }
}

TEST(CurveTest, IsStraightBetweenPlainKeysAndBendsToSlopes) {
    const Curve curve({{0, 0}, {2, 4}, {3, 4, 0.f}, {4, 0, 0.f}});
    // Times outside the keys take the nearest end value. At 3.25 the curve is a quarter of the way
    // between two keys of slope 0: 3 * 0.25² - 2 * 0.25³ = 0.15625 of the drop from 4, which
    // leaves 3.375.
    const std::pair<float, float> expected[] = {{-1, 0}, {0.5f, 1}, {2.5f, 4}, {3.25f, 3.375f}, {9, 0}};
    for (const auto& [time, value] : expected) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayEasesOutAndDies) {
    const Tween tween = ValueTo(10, 1).SetDelay(0.5f).OnComplete(count);
    // Changed after the tween was made but before its delay is over, so it must start from 2.
    // After 1 second it is halfway, where the default ease has covered 0.75 of the way: 2 + 8 *
    // 0.75 = 8. Starting from 0 would give 7.5.
    value = 2;
    RunSeconds(1);
    EXPECT_NEAR(value, 8, 0.01f);
    RunSeconds(1);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, CompletesWithoutLength) {
    // A length of zero, one that is not a number, and a sequence without steps must all complete
    // in the next frame instead of hanging or spoiling the value.
    ValueTo(3, 0).OnComplete(count);
    ValueTo(3, std::nanf("")).OnComplete(count);
    Tweens::Sequence().OnComplete(count);
    RunFrames();
    EXPECT_EQ(value, 3);
    EXPECT_EQ(completions, 3);
}

TEST_F(TweenTest, LoopsEachWay) {
    // After 1.2 seconds the second loop is 0.2 in: from the start again gives 2, backwards from 10
    // gives 8, and onwards from 10 gives 12.
    for (const auto& [type, expected] :
         {std::pair{LoopType::Restart, 2.f}, {LoopType::Yoyo, 8.f}, {LoopType::Incremental, 12.f}}) {
        value = 0;
        const Tween tween = Evenly(10, 1).SetLoops(Tween::Forever, type);
        RunSeconds(1.2f);
        EXPECT_NEAR(value, expected, 0.01f) << EnumName(type);
        // Endless, so it would go on writing to the value during the next round.
        tween.Kill();
    }
}

TEST_F(TweenTest, AKeptTweenPausesRewindsAndRestartsWithItsDelay) {
    const Tween tween = Evenly(10, 1).SetDelay(0.2f).Keep().OnComplete(count);
    // 0.2 of delay and 0.5 of movement make 5.
    RunSeconds(0.7f);
    tween.Pause();
    RunSeconds(1);
    EXPECT_NEAR(value, 5, 0.01f);
    // Back at the start and still paused, since a further second changes nothing.
    tween.Rewind();
    RunSeconds(1);
    EXPECT_EQ(value, 0);
    tween.Complete();
    EXPECT_EQ(value, 10);
    tween.Restart();
    // The delay applies again: 0.4 less 0.2 leaves 0.2 of movement. Without it the value would be
    // 4.
    RunSeconds(0.4f);
    EXPECT_NEAR(value, 2, 0.01f);
    RunSeconds(1);
    // One from Complete and one from the restarted run.
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, ASequenceRunsItsStepsInOrderOnEveryLoopEvenWithinOneFrame) {
    std::vector<float> seen;
    // One loop lasts 3 seconds: 1 for the first step with the joined move, 1 of waiting and 1 for
    // the last step. The callback falls between the first step and the wait, when the value is 10.
    Tweens::Sequence()
        .Append(Evenly(10, 1))
        .Join(Tweens::MoveY(*object, 4, 0.5f))
        .AppendCallback([&] { seen.push_back(value); })
        .AppendInterval(1)
        .Append(Evenly(20, 1))
        .SetLoops(2)
        .OnComplete(count);
    RunSeconds(2.5f);
    EXPECT_NEAR(value, 15, 0.01f);
    EXPECT_EQ(object->Position().y, 4);
    // Now at 3.2 seconds, 0.2 into the second loop. The first step must start from 0 again and not
    // from the 20 that the last loop ended on.
    RunSeconds(0.7f);
    EXPECT_NEAR(value, 2, 0.01f);
    // One frame that covers all that is left. The callback must still see 10 and not the final 20,
    // so the steps have to be played through one after the other.
    runtime->Step(10);
    EXPECT_THAT(seen, testing::ElementsAre(10, 10));
    EXPECT_EQ(value, 20);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ASequenceCanRewindItselfOnCompletionAndPlayAgain) {
    const Tween sequence = Tweens::Sequence().Append(Evenly(10, 1)).Keep();
    // The callback holds its own copy of the handle, so it has to be added after the sequence has
    // been made.
    sequence.OnComplete([this, sequence] {
        ++completions;
        sequence.Rewind();
    });
    for (int round = 1; round <= 2; ++round) {
        sequence.Play();
        RunSeconds(1.5f);
        EXPECT_EQ(value, 0);
        EXPECT_EQ(completions, round);
    }
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetItsOwnerOrAKillByTarget) {
    const auto other = SceneObject::Create("Other");
    Lifetime owner;
    // Each tween is ended in its own way: by its target being killed, by its owner, and by its
    // target being destroyed. The sequence holds a tween whose target disappears before it has
    // played.
    const Tween killed = Evenly(1, 1).OnComplete(count);
    const Tween owned = Tweens::Scale(*other, Vec3(2), 1).OnComplete(count).AddTo(owner);
    const Tween orphan = Tweens::Move(*other, Vec3(2), 1).OnComplete(count);
    Tweens::Sequence().Append(Tweens::MoveY(*other, 1, 1));
    Tweens::Kill(*object);
    owner.End();
    EXPECT_FALSE(killed || owned);
    EXPECT_TRUE(orphan);
    other->Destroy();
    // Longer than the tweens last, so any that had survived would have completed and been counted.
    RunSeconds(2);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, APunchSwingsBothWaysAndComesToRest) {
    Tweens::PunchPosition(*object, {4, 0, 0}, 1);
    float least = 0, most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        least = std::min(least, object->Position().x);
        most = std::max(most, object->Position().x);
    }
    // The peak can fall between two frames, hence the wide tolerance, but the position at the end
    // must be exactly zero.
    EXPECT_NEAR(most, 4, 0.3f);
    EXPECT_LT(least, -3);
    EXPECT_EQ(object->Position(), Vec3(0));
}

TEST_F(TweenTest, AnAnimationFromContentMovesRelativeToItsObjectAndRestarts) {
    const auto flag = Build(R"({ "at": [5, 0, 0], "TweenAnimation":
        { "kind": "Move", "from": [0, -2, 0], "to": [0, 2, 0], "delay": 0.2, "curve": [[0, 0], [1, 1]] } })");
    RunSeconds(2);
    EXPECT_EQ(flag->Position(), Vec3(5, 2, 0));
    flag->Get<TweenAnimation>()->Restart();
    // The jump to the start happens at once, before the delay. It is measured from the object's
    // original place: measured from the current y of 2 it would give 0.
    EXPECT_EQ(flag->Position(), Vec3(5, -2, 0));
    RunSeconds(0.7f);
    // 0.2 of delay and half of the movement, which on a straight curve is midway between -2 and 2.
    EXPECT_NEAR(flag->Position().y, 0, 0.01f);
}

} // namespace
} // namespace Engine
