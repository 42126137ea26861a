/*
 * Moves timelines through time. Once a frame the player seeks each playing timeline that is not
 * nested; Seek turns the time into a loop and a progress, and Show eases that and passes it to the
 * change or, through ShowSteps, to the nested timelines. Callbacks may restart or kill a timeline
 * in the middle of this, so the code checks `rewinds` and IsAlive after running them. Ended
 * timelines leave the list after the pass and are then forgotten.
 */
#include "engine/tween/Timeline.h"

#include <ranges>

#include "engine/base/Log.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

constexpr double Endless = std::numeric_limits<double>::infinity();

/// Plays every timeline that is not a step of another.
class TweenPlayer final : public Module {
public:
    TweenPlayer() {
        Frame::Every(Phase::Tweens).Subscribe([this] { Advance(); }).AddTo(lifetime);
    }
    ~TweenPlayer() override {
        for (const auto& timeline : std::exchange(timelines, {})) timeline->Forget();
    }

    std::vector<std::shared_ptr<Timeline>> timelines;

private:
    void Advance() {
        const float delta = Frame::Delta();
        // Tweens that callbacks start wait for the next frame.
        for (size_t i = 0, count = timelines.size(); i < count; ++i) {
            // Callbacks may add timelines and so move the list's storage, but the timeline itself
            // stays where it is.
            Timeline& timeline = *timelines[i];
            if (!timeline.playing || timeline.nested) continue;
            try {
                timeline.Seek(timeline.elapsed + delta);
            } catch (...) {
                Log::CurrentException("a tween");
                // A tween that throws ends alone; the others go on.
                timeline.life.Dispose();
            }
        }

        std::vector<std::shared_ptr<Timeline>> dead;
        std::erase_if(timelines, [&](const auto& timeline) {
            // The parent owns the step now, so it leaves the list without being forgotten.
            if (timeline->nested) return true;
            if (timeline->IsAlive()) return false;
            dead.push_back(timeline);
            return true;
        });
        // Forgetting destroys callbacks and whatever they hold, so it waits until the list is in
        // order again.
        for (const auto& timeline : dead) timeline->Forget();
    }

    Lifetime lifetime;
};

} // namespace

std::shared_ptr<Timeline> Timeline::Start() {
    return Use<TweenPlayer>().timelines.emplace_back(std::make_shared<Timeline>());
}

// A step of 3 seconds put in at 2 makes the duration at least 5. An endless step is cut to one
// loop, or the sequence would never end. Steps are kept, so that they can be played again when the
// sequence loops or rewinds.
void Timeline::Insert(float at, std::shared_ptr<Timeline> step) {
    step->nested = step->kept = true;
    if (step->loops < 0) step->loops = 1;
    duration = std::max(duration, at + static_cast<float>(step->TotalDuration()));
    steps.push_back({at, std::move(step)});
}

double Timeline::TotalDuration() const {
    // The delay counts once, not for each loop.
    return loops < 0 ? Endless : delay + static_cast<double>(duration) * loops;
}

void Timeline::Seek(double time) {
    if (!IsAlive()) return;
    const bool ends = time >= TotalDuration();
    // Keeps the completion callback from running twice.
    if (ends && complete) return;
    complete = false;
    elapsed = std::min(time, TotalDuration());
    if (time < delay) return Undo();

    const unsigned rewindsBefore = rewinds;
    // The end is shown as the last loop at 1, since the division would give the start of a loop
    // too many. It also avoids dividing by a duration of 0.
    if (ends || duration <= 0) {
        Show(std::max(loops - 1, 0), 1);
    } else {
        double loop = 0;
        // With a delay of 1 and a duration of 2, time 6 gives 2.5: loop 2, halfway.
        const double progress = std::modf((elapsed - delay) / duration, &loop);
        Show(static_cast<int>(loop), static_cast<float>(progress));
    }
    if (!ends || rewinds != rewindsBefore || !IsAlive()) return;

    complete = true;
    playing = false;
    // The callback is copied because it may replace or clear `onComplete`. If it restarts the
    // timeline, `complete` is false again and the life goes on.
    if (const auto callback = onComplete) callback();
    if (complete && !kept) life.Dispose();
}

void Timeline::Show(int loop, float progress) {
    const bool yoyo = loopType == LoopType::Yoyo;
    if (yoyo && loop % 2 == 1) progress = 1 - progress;
    const float eased = curve ? curve->Evaluate(progress) : Eased(ease, progress);
    const int previousLoop = std::exchange(shownLoop, loop);
    shown = true;

    if (begin) {
        // Start values are thus read when the change is first shown, after any delay, and stay the
        // same for later loops and rewinds.
        if (!apply) apply = begin();
        return apply(loopType == LoopType::Incremental ? eased + loop : eased);
    }
    // Before a new loop the old pass is played to its end, so that no step or callback is skipped.
    // A backward pass needs no such ending. Unless the next pass runs backwards, the steps are
    // then rewound.
    if (loop != previousLoop && !(yoyo && previousLoop % 2 == 1)) {
        const unsigned rewindsBefore = rewinds;
        ShowSteps(Endless);
        if (rewinds != rewindsBefore || !IsAlive()) return;
        if (!yoyo) ShowSteps(-1);
    }
    ShowSteps(eased >= 1 ? Endless : eased * duration);
}

void Timeline::ShowSteps(double time) {
    // Later steps are undone first, so that of several steps changing one value the earliest
    // restores it last. A time of -1 undoes them all.
    for (const Step& step : steps | std::views::reverse) {
        if (time < step.at) step.timeline->Rewind();
    }
    const unsigned rewindsBefore = rewinds;
    for (size_t i = 0; i < steps.size() && rewinds == rewindsBefore && IsAlive(); ++i) {
        if (time >= steps[i].at) steps[i].timeline->Seek(time - steps[i].at);
    }
}

void Timeline::Undo() {
    shownLoop = 0;
    // A timeline that has shown nothing has nothing to put back.
    if (!std::exchange(shown, false)) return;
    if (apply) apply(0);
    ShowSteps(-1);
}

void Timeline::Rewind() {
    if (!IsAlive()) return;
    // Tells a Seek or ShowSteps still running further up the stack to stop.
    ++rewinds;
    elapsed = 0;
    complete = false;
    Undo();
}

void Timeline::Forget() {
    life.Dispose();
    begin = {};
    apply = {};
    onComplete = {};
    for (const Step& step : std::exchange(steps, {})) step.timeline->Forget();
}

void Tweens::Kill(const Tracked& target) {
    const auto* player = Runtime::Find<TweenPlayer>();
    if (!player) return;
    for (const auto& timeline : player->timelines) {
        // The timeline stays in the list until the player's next pass, so killing from a callback
        // does not disturb the loop there.
        if (!timeline->nested && timeline->target && timeline->target->Get() == &target) timeline->life.Dispose();
    }
}

} // namespace Engine
