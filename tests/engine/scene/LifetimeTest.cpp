/*
 * Checks when behaviours, routines, delays, subscriptions and asynchronous loads begin and end. A
 * behaviour that appends a word for each callback turns their order into a string, so one
 * comparison covers both which callbacks ran and in what sequence. Frames advance when a test asks
 * for them, which lets it look at the state between a request and the frame that carries it out.
 */
#include "engine/content/Loading.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down its callbacks.
class Diary final : public Behaviour {
public:
    explicit Diary(std::string& text) : text(text) {}

    // Never finishes by itself: it must be stopped from outside. The number lives in the routine,
    // so a gap or a restart would show in the text.
    Routine Count() {
        for (int i = 0;; ++i) {
            text += fmt::format("{} ", i);
            // The callback may deactivate the very object this routine belongs to, so the routine
            // can be ended while it is in the middle of a step.
            if (onStep) onStep();
            co_await Pause();
        }
    }

    std::function<void()> onUpdate, onStep;

private:
    // Waits through a second routine instead of awaiting the delay directly, so that nested
    // routines are exercised as well.
    static Routine Pause() { co_await Wait::Seconds(0.1f); }

    void OnCreated() override { text += "created "; }
    void OnEnable() override { text += "enable "; }
    void OnStart() override { text += "start "; }
    void OnDisable() override { text += "disable "; }
    void OnDestroy() override { text += "destroy "; }
    void OnUpdate() override {
        if (onUpdate) onUpdate();
    }

    std::string& text;
};

/// A fixture's members go before its runtime does, so what behaviours write to is in a base that outlives it.
struct Written {
    std::string text;
};

// Bases are destroyed in reverse order, so Written has to stand before EngineTest. Swapped, the
// behaviours' last callbacks would write to a string that is already gone.
class SceneLifetime : protected Written, public Testing::EngineTest {
protected:
    Handle<SceneObject> parent = SceneObject::Create("Parent");
    Handle<SceneObject> child = SceneObject::Create("Child", parent);
};

TEST_F(SceneLifetime, AnObjectDestroyedInItsOwnCallbackLastsUntilTheFrameEnds) {
    parent->SetActive(false);
    const auto diary = child->Add<Diary>(text);
    // Under an inactive parent not even OnCreated runs; it waits for the first activation.
    EXPECT_EQ(text, "");
    parent->SetActive(true);
    // Destroying the parent twice and then its child must still give one "disable destroy".
    // Reading the name afterwards shows that the object is usable until the callback returns.
    diary->onUpdate = [&] {
        parent->Destroy();
        parent->Destroy();
        child->Destroy();
        text += diary->Object().Name() + " ";
    };
    // The second frame would write "Child" again if the object had survived the first.
    RunFrames(2);
    EXPECT_EQ(text, "created enable start Child disable destroy ");
    EXPECT_FALSE(diary);
    EXPECT_THROW(child->Name(), std::logic_error);
    EXPECT_EQ(Use<Scene>().ObjectCount(), 0);
}

TEST_F(SceneLifetime, ARoutineEndsOnDeactivationButADelayOutlivesIt) {
    child->SetActive(false);
    const auto diary = child->Add<Diary>(text);
    diary->StartRoutine(diary->Count());
    RunSeconds(0.1f);
    // A routine runs on an object that has not been activated yet: step 0 at the start, step 1
    // after 0.1 seconds. The exchange empties the text for the next part.
    EXPECT_EQ(std::exchange(text, ""), "0 1 ");

    child->SetActive(true);
    // Step 2 deactivates the object, so no 3 follows although the run lasts a full second. The
    // delay belongs to Frame and not to the behaviour, so it still fires.
    diary->onStep = [&] { child->SetActive(false); };
    Frame::AfterSeconds(0.5f, [&] { text += "delay"; });
    RunSeconds(1);
    EXPECT_EQ(text, "created enable start 2 disable delay");
}

TEST_F(SceneLifetime, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
    int later = 0;
    child->Add<Diary>(text)->onUpdate = [] { throw std::runtime_error("broken"); };
    Frame::Every().Subscribe([] { throw std::runtime_error("also broken"); });
    Frame::Every().Subscribe([&] { ++later; });
    RunFrames();
    EXPECT_EQ(later, 1);
    // The behaviour's error names its object by path, and the failing subscriber does not keep the
    // one after it from running.
    EXPECT_THAT(log.Take(Log::Level::Exception), ElementsAre(HasSubstr("Parent/Child: broken"), HasSubstr("also")));
}

TEST_F(SceneLifetime, LoadsCompleteLaterInOrderAndEndWithTheirOwner) {
    Define("Jar", "{}");
    const auto note = [&](const char* name) {
        return [this, name](const Handle<SceneObject>& jar) { text += fmt::format("{}={} ", name, bool(jar)); };
    };
    // Four ways for a load to go: kept, released before it completes, failed, and ended along with
    // its owner. The failed one still calls back, with an empty handle, even though nobody holds
    // on to the load.
    const auto kept = InstantiateAsync({"Jar"}).Then(note("kept"));
    InstantiateAsync({"Jar"}).Then(note("released")).Release();
    InstantiateAsync({"Missing"}).Then(note("missing"));
    {
        Lifetime owner;
        InstantiateAsync({"Jar"}).Then(note("orphan")).AddTo(owner);
    }
    EXPECT_EQ(text, "");
    RunFrames();
    EXPECT_EQ(text, "kept=true missing=false ");
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Missing")));

    const auto jar = kept.Result();
    kept.Release();
    kept.Release();
    // Releasing twice is harmless, and the object lasts until the frame has run. The 2 objects
    // left are the fixture's parent and child, so the released and orphaned loads left nothing
    // behind.
    EXPECT_TRUE(jar);
    RunFrames();
    EXPECT_EQ(Use<Scene>().ObjectCount(), 2);
}

TEST_F(SceneLifetime, ShutdownEndsWhatIsStillRunning) {
    // Every callback below holds a copy, so a count of 1 at the end proves that shutdown destroyed
    // all of them.
    const auto held = std::make_shared<int>();
    const auto diary = child->Add<Diary>(text);
    Frame::Every().Subscribe([held] {});
    Frame::AfterSeconds(10, [held] {});
    QueueLoad([held] {});
    runtime.reset();
    // There is no "start", because no frame has run.
    EXPECT_EQ(text, "created enable disable destroy ");
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(SceneLifetime, WorldPoseFollowsTheParent) {
    child->SetLocalPosition({0, 0, 2});
    EXPECT_EQ(child->Position(), Vec3(0, 0, 2));
    parent->SetPose({1, 0, 0}, Euler({0, 90, 0}));
    // A turn of 90 degrees about y carries the child's offset from (0, 0, 2) to (2, 0, 0), and the
    // parent's own position adds 1.
    EXPECT_LT(glm::distance(child->Position(), Vec3(3, 0, 0)), 1e-5f);
    child->SetParent({}, true);
    // Detaching with true keeps the world pose: the local position becomes (3, 0, 0), and forward
    // still points along x, which makes 4.
    EXPECT_LT(glm::distance(child->LocalPosition() + child->Forward(), Vec3(4, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(EulerAngles(Euler({20, -70, 35})), Vec3(20, -70, 35)), 1e-3f);
}

} // namespace
} // namespace Engine
