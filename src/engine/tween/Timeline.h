#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

/// What a `Tween` stands for: one change, or a sequence of timelines, at some point in its time.
class Timeline {
public:
    /// A new timeline that the frame loop plays.
    static std::shared_ptr<Timeline> Start();

    bool IsAlive() const { return life.IsActive() && (!target || *target); }
    void Insert(float at, std::shared_ptr<Timeline> step);
    /// With the delay and every loop; infinite for an endless one.
    double TotalDuration() const;

    /// Moves to a time counted from the beginning of the delay. Callbacks run only on the way forward.
    void Seek(double time);
    void Rewind();
    /// Lets go of the callbacks, which may hold this timeline's own handle.
    void Forget();

    Subscription life = Subscription::Open();
    std::optional<Handle<Tracked>> target;
    std::function<Tweens::Apply()> begin;
    std::function<void()> onComplete;
    std::optional<Curve> curve;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    float duration = 0;
    float delay = 0;
    float lastAppendedAt = 0;
    double elapsed = 0;
    bool playing = true;
    bool complete = false;
    bool kept = false;
    bool nested = false;

private:
    struct Step {
        float at;
        std::shared_ptr<Timeline> timeline;
    };

    void Show(int loop, float progress);
    void ShowSteps(double time);
    void Undo();

    Tweens::Apply apply;
    std::vector<Step> steps;
    int shownLoop = 0;
    bool shown = false;
    /// Lets a seek notice that one of its callbacks has rewound or restarted the timeline.
    unsigned rewinds = 0;
};

} // namespace Engine
