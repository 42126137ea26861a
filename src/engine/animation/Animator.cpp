/*
 * Plays clips in two separate steps. Once a frame the `Animators` module moves the clock of each
 * enabled animator, which is where transitions, events and the change to a following clip happen.
 * Objects are written later, in `Pose`, when a view near them is prepared or an event is about to
 * be told. The `posed` flag joins the two: moving the clock or starting a clip clears it, and the
 * first `Pose` after that sets it, so several views cost one sampling. `Start` is the one way into
 * a clip; it keeps the old playback in `previous` for the fade.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorSet.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Frame.h"

namespace Engine {

namespace {

/// For the changes of state that a set makes by itself.
constexpr float OwnFadeSeconds = 0.18f;
/// How far from an animator's object the things that it moves may be seen.
constexpr float Reach = 30;

} // namespace

/// Runs the clocks of the enabled animators, and poses those that a camera is about to see.
class Animators final : public Module {
public:
    // Both subscriptions capture `this`, so they are tied to the module's own `lifetime`.
    Animators() {
        Frame::Every(Phase::Animation).Subscribe([this](Unit) { Advance(); }).AddTo(lifetime);
        Use<Renderer>().Preparing.Subscribe([this](const View& view) { PoseWithin(view); }).AddTo(lifetime);
    }

    void Add(Animator& animator) {
        animator.slot = all.size();
        all.push_back(&animator);
    }

    /// Leaves a gap, as an event may disable an animator in the middle of the walk through them.
    void Remove(const Animator& animator) {
        // The slot counts only if it still holds this very animator; otherwise the entry of
        // another one would be wiped.
        if (animator.slot < all.size() && all[animator.slot] == &animator) all[animator.slot] = nullptr;
        hasGaps = true;
    }

    std::vector<BonePose> poses;

private:
    void Advance() {
        // Gaps are closed only here, before the walk starts and while no index is in use. The
        // slots are renumbered at once because `Remove` relies on them.
        if (std::exchange(hasGaps, false)) {
            std::erase(all, nullptr);
            for (std::size_t i = 0; i < all.size(); ++i) all[i]->slot = i;
        }
        const float seconds = Frame::Delta();
        // The walk goes by index because an event may enable an animator, and the `push_back`
        // could invalidate iterators. As `count` is fixed beforehand, such a newcomer is first
        // advanced in the next frame.
        for (std::size_t i = 0, count = all.size(); i < count; ++i) {
            if (all[i]) all[i]->Advance(seconds);
        }
    }

    void PoseWithin(const View& view) const {
        // Turns the offset into the camera's own axes. Depth is left out of the test: with an
        // extent of 10 across, an animator up to 40 to either side is posed, however far ahead it
        // is.
        const Quat toView = glm::conjugate(view.rotation);
        for (Animator* animator : all) {
            if (!animator) continue;
            const Vec2 offset = glm::abs(toView * (animator->Object().Position() - view.position));
            if (offset.x < view.extent.x + Reach && offset.y < view.extent.y + Reach) animator->Pose();
        }
    }

    std::vector<Animator*> all;
    bool hasGaps = false;
    Lifetime lifetime;
};

void Animator::Describe(Fields& fields) {
    fields("set", set);
    fields.Optional("state", initial);
    fields.Optional("offset", offset);
    fields.Optional("speed", speed);
}

void Animator::OnEnable() {
    Use<Animators>().Add(*this);
    StartIfIdle();
}

void Animator::OnDisable() {
    if (auto* animators = Runtime::Find<Animators>()) animators->Remove(*this);
    // Forgetting the clip makes the next enabling start over from the initial state, with no fade,
    // as there is then nothing to fade from.
    current = {};
}

bool Animator::HasState(AnimHash state) const {
    return set && set->Find(state);
}

float Animator::LengthOf(AnimHash state) const {
    return HasState(state) ? set->Find(state)->length : 0;
}

void Animator::Play(AnimHash state) {
    CrossFade(state, 0);
}

void Animator::Play(AnimHash state, float seconds) {
    if (const Clip* clip = Find(state)) Start(*clip, seconds, 0);
}

void Animator::CrossFade(AnimHash state, float seconds) {
    const Clip* clip = Find(state);
    // A clip that doesn't loop and has reached its end no longer counts as playing, so asking for
    // it again restarts it.
    const bool isPlaying = clip && clip == current.clip && (clip->loops || current.time < clip->length);
    if (clip && !isPlaying) Start(*clip, 0, seconds);
}

AnimHash Animator::CurrentState() const {
    return current.clip ? current.clip->hash : AnimHash();
}

const std::string& Animator::CurrentStateName() const {
    // The result is a reference, so the empty name has to outlive the call.
    static const std::string none;
    return current.clip ? current.clip->name : none;
}

void Animator::SetFloat(AnimHash parameter, float value) {
    const auto found = std::ranges::find(parameters, parameter, &std::pair<AnimHash, float>::first);
    // Only a new parameter or a changed value raises `parametersChanged`, so setting the same
    // value each frame doesn't cause the transitions to be tested again.
    if (found == parameters.end()) {
        parameters.emplace_back(parameter, value);
    } else if (std::exchange(found->second, value) == value) {
        return;
    }
    parametersChanged = true;
}

float Animator::GetFloat(AnimHash parameter) const {
    const auto found = std::ranges::find(parameters, parameter, &std::pair<AnimHash, float>::first);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::Pose() {
    StartIfIdle();
    if (!current.clip || std::exchange(posed, true)) return;
    if (bones.empty()) FindBones();

    std::vector<BonePose>& poses = Use<Animators>().poses;
    // The buffer is shared by all animators, and `Sample` adds to what it finds, so it must be
    // sized and zeroed for each pose.
    poses.assign(bones.size(), {});
    // The share of the old clip. With 0.045 s left of a fade of 0.18 s it is 0.25, and the new
    // clip gets 0.75; the two weights always add up to 1.
    const float faded = fadeLeft > 0 ? fadeLeft / fadeLength : 0;
    current.clip->Sample(current.time, 1 - faded, poses);
    if (faded > 0) previous.clip->Sample(previous.time, faded, poses);

    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        const BonePose& pose = poses[i];
        SceneObject* object = bone.object.Get();
        if (!object) continue;
        // Each value is applied to the rest pose kept in `bone`, never to the object's present
        // one, so poses don't pile up. A pose of zeros gives back the rest pose exactly.
        object->SetLocalPosition(bone.position + Vec3(pose[MoveX], pose[MoveY], pose[MoveZ]));
        object->SetLocalRotation(bone.rotation * Euler({pose[Pitch], pose[Yaw], pose[Roll]}));
        object->SetLocalScale(bone.scale * (1 + pose[Scale]) * Vec3(1, 1 + pose[Stretch], 1));
    }
}

const Clip* Animator::Find(AnimHash state) const {
    const Clip* clip = set ? set->Find(state) : nullptr;
    if (!clip) Log::Error("{}: the animator has no state {:#x}", Object().Path(), state.value);
    return clip;
}

void Animator::StartIfIdle() {
    // Without an initial state, or with an unknown one, the first clip is taken;
    // `AnimatorSet::Read` refuses a set that has none.
    if (current.clip || !set) return;
    const Clip* clip = initial == AnimHash() ? nullptr : Find(initial);
    Start(clip ? *clip : set->clips.front(), offset, 0);
}

// `current` must be saved before it is replaced. Raising `parametersChanged` makes the next
// `Advance` test the new clip's own transitions and pace, even if no parameter has moved since.
void Animator::Start(const Clip& clip, float time, float fade) {
    previous = current;
    current = {&clip, time};
    fadeLeft = fadeLength = previous.clip ? std::max(fade, 0.f) : 0;
    parametersChanged = true;
    posed = false;
}

void Animator::Advance(float seconds) {
    if (!current.clip) return;
    // This may switch clips, so it comes before the clock moves and before `current.clip` is read
    // below. A clip started here has its own transitions tested in the next frame, so a chain of
    // states takes one step a frame.
    if (std::exchange(parametersChanged, false)) FollowParameters();
    posed = false;
    seconds *= speed;
    if (fadeLeft > 0) {
        fadeLeft -= seconds;
        previous.time += seconds * previous.rate;
    }

    const Clip& clip = *current.clip;
    const float from = current.time;
    const float to = from + seconds * current.rate;
    const bool isOver = to >= clip.length;
    // For a length of 2 s and a `to` of 2.5 s, a loop goes on at 0.5 s and any other clip stays at
    // 2 s. The time is stored before events fire, since they pose the bones by it.
    current.time = !isOver ? to : clip.loops ? std::fmod(to, clip.length) : clip.length;
    if (!clip.events.empty()) FireEvents(from, to);
    // A listener may have started another clip or disabled the animator; then that stands, and
    // `next` is not followed.
    if (isOver && current.clip == &clip && clip.next != AnimHash()) Start(*set->Find(clip.next), 0, OwnFadeSeconds);
}

// Starts the first transition whose conditions all hold; one without conditions holds at once, and
// a parameter that was never set counts as 0. The pace is then taken for whichever clip is
// current. With a `pace` of 4, a parameter at 2 plays at half speed, and a negative one stops the
// clock.
void Animator::FollowParameters() {
    const auto holds = [this](const Clip::Condition& condition) {
        const float value = GetFloat(condition.parameter);
        return value >= condition.range.x && value <= condition.range.y;
    };
    for (const Clip::Transition& transition : current.clip->transitions) {
        if (!std::ranges::all_of(transition.conditions, holds)) continue;
        Start(*set->Find(transition.to), 0, OwnFadeSeconds);
        break;
    }
    const Clip& clip = *current.clip;
    if (clip.paceParameter != AnimHash()) current.rate = std::max(GetFloat(clip.paceParameter), 0.f) / clip.pace;
}

// `to` is not wrapped, so a loop's next round is tested past its length. With a length of 2 s, a
// step from 1.9 to 2.6 fires an event at moment 0.25 in round 1, at 2.5 s. `from` is included and
// `to` is not, so an event on the border of two frames isn't heard twice.
void Animator::FireEvents(float from, float to) {
    const Clip& clip = *current.clip;
    // However long the frame, only the rest of this round and the next one are heard.
    for (int round = 0; round < (clip.loops ? 2 : from < clip.length ? 1 : 0); ++round) {
        for (const Clip::Event& event : clip.events) {
            const float time = (static_cast<float>(round) + event.moment) * clip.length;
            // The clip is compared each time because a listener may have changed it; the rest of
            // the old clip's events are then dropped.
            if (time < from || time >= to || current.clip != &clip) continue;
            Pose();
            Log::Guarded(event.name, [&] { Events.Emit(event.name); });
        }
    }
}

// Takes the objects' transforms at the first pose as their rest pose. A name that isn't found
// still gets an entry, because tracks address bones by their index in `set->bones`.
void Animator::FindBones() {
    for (const std::string& name : set->bones) {
        const auto object = Object().Find(name);
        bones.push_back(object ? Bone{object, object->LocalPosition(), object->LocalRotation(), object->LocalScale()}
                               : Bone{});
    }
}

} // namespace Engine
