#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/AnimHash.h"
#include "engine/base/Math.h"
#include "engine/content/Asset.h"

namespace Engine {

/// How a bone differs from its rest pose: degrees, distances, and factors less 1.
enum Channel { Pitch, Yaw, Roll, MoveX, MoveY, MoveZ, Scale, Stretch, ChannelCount };
using BonePose = std::array<float, ChannelCount>;

/// One channel of one bone over the length of a clip.
struct Track {
    struct Key {
        float moment, value, slope = 0;
    };

    /// Moments run from 0 to 1.
    float At(float moment) const;

    std::size_t bone = 0;
    Channel channel = Pitch;
    /// At least two; the first is at 0 and the last at 1.
    std::vector<Key> keys;
    float phase = 0;
    float cycles = 1;
};

/// One state of an animator, and the motion that it plays.
struct Clip {
    struct Event {
        float moment;
        std::string name;
    };
    /// Holds while a parameter is at least `range.x` and at most `range.y`.
    struct Condition {
        AnimHash parameter;
        Vec2 range;
    };
    struct Transition {
        AnimHash to;
        std::vector<Condition> conditions;
    };

    /// Adds the pose at a time, in seconds, with a weight.
    void Sample(float time, float weight, std::vector<BonePose>& poses) const;

    std::string name;
    AnimHash hash;
    float length = 1;
    bool loops = true;
    /// What follows a clip that doesn't loop; without it, the last pose is held.
    AnimHash next;
    /// A parameter that sets the speed of playing, and its value at normal speed.
    AnimHash paceParameter;
    float pace = 1;
    std::vector<Track> tracks;
    std::vector<Event> events;
    std::vector<Transition> transitions;
};

/// The states that an animator can play; docs/art.md gives the format. The first is the one that it starts in.
class AnimatorSet final : public Asset {
public:
    void Read(Record& record) override;

    const Clip* Find(AnimHash state) const;

    std::vector<Clip> clips;
    /// Every object that a clip moves.
    std::vector<std::string> bones;

private:
    Clip ReadClip(const std::string& name, const Node& node);
    void ReadBone(Clip& clip, const std::string& name, const Node& node, const std::vector<float>& moments);
    void AddTrack(Clip& clip, const std::string& bone, Track track);
};

} // namespace Engine
