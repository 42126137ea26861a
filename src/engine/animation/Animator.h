#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimHash.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class AnimatorSet;
struct Clip;

/// Plays the states of an `AnimatorSet` on the named objects under it.
/// Each frame only its clock runs; the objects are posed when they are about to be drawn, or by `Pose`.
class Animator final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    bool HasState(AnimHash state) const;
    /// In seconds; 0 for an unknown state.
    float LengthOf(AnimHash state) const;
    /// Starts a state at once, unless it is the one playing. An unknown state is logged and changes nothing.
    void Play(AnimHash state);
    /// Starts a state that many seconds in, whatever is playing.
    void Play(AnimHash state, float seconds);
    void CrossFade(AnimHash state, float seconds);
    AnimHash CurrentState() const;
    /// Empty without a state.
    const std::string& CurrentStateName() const;

    /// A parameter that the set doesn't use is only remembered.
    void SetFloat(AnimHash parameter, float value);
    void SetInteger(AnimHash parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(AnimHash parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    float GetFloat(AnimHash parameter) const;
    int GetInteger(AnimHash parameter) const { return static_cast<int>(GetFloat(parameter)); }
    bool GetBool(AnimHash parameter) const { return GetFloat(parameter) != 0; }

    /// Brings the bones up to date.
    void Pose();

    /// The names of the playing clip's events as their times pass. The bones are posed first.
    Subject<std::string> Events;
    float speed = 1;

private:
    friend class Animators;

    struct Playback {
        const Clip* clip = nullptr;
        float time = 0;
        float rate = 1;
    };
    struct Bone {
        Handle<SceneObject> object;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void OnEnable() override;
    void OnDisable() override;

    const Clip* Find(AnimHash state) const;
    void StartIfIdle();
    void Start(const Clip& clip, float time, float fade);
    void Advance(float seconds);
    void FollowParameters();
    void FireEvents(float from, float to);
    void FindBones();

    std::shared_ptr<const AnimatorSet> set;
    AnimHash initial;
    float offset = 0;

    Playback current, previous;
    float fadeLeft = 0, fadeLength = 0;
    std::vector<std::pair<AnimHash, float>> parameters;
    bool parametersChanged = false;
    bool posed = false;
    std::vector<Bone> bones;
    std::size_t slot = 0;
};

} // namespace Engine
