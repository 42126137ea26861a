/*
 * Turns a content record into the clips of an `AnimatorSet`, and works out their poses at play
 * time. Reading goes from the set to its clips, their bones and then the channels, each of which
 * ends as a `Track` of keys with slopes. The checks made on the way are what playback leans on:
 * lengths above 0, keys that rise from 0 to 1, and state names that can be found. `Track::At` then
 * blends between two keys without checking anything again.
 */
#include "engine/animation/AnimatorSet.h"

#include "engine/content/Fields.h"

namespace Engine {

namespace {

// In the order of `Channel`, since `ReadBone` uses one index for both.
constexpr std::array<const char*, ChannelCount> ChannelKeys{"pitch", "yaw", "roll", "x", "y", "z", "scale", "stretch"};

/// Slopes that carry the motion through a key without overshooting it.
void Smooth(std::vector<Track::Key>& keys, bool loops) {
    const auto slope = [&](std::size_t from) {
        return (keys[from + 1].value - keys[from].value) / (keys[from + 1].moment - keys[from].moment);
    };
    // The harmonic mean of the two neighbouring slopes: 1 and 3 give 1.5, nearer to the gentler
    // one. Where the direction turns, or one side is flat, the key gets slope 0.
    const auto through = [](float before, float after) {
        return before * after > 0 ? 2 * before * after / (before + after) : 0.f;
    };
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) keys[i].slope = through(slope(i - 1), slope(i));
    // A loop's first and last key share one slope, so the motion has no kink where it starts over.
    // Otherwise both ends stay flat.
    if (loops) keys.front().slope = keys.back().slope = through(slope(keys.size() - 2), slope(0));
}

/// The values fall on the clip's moments if there are as many, and are spread evenly otherwise.
std::vector<Track::Key> ReadKeys(const Node& node, const std::vector<float>& moments, bool loops) {
    // A spin has the same slope at both ends as its total turn, which makes the curve in `At` a
    // straight line, hence an even speed.
    if (node.IsObject()) {
        const float turn = node["spin"].As<float>();
        return {{0, 0, turn}, {1, turn, turn}};
    }
    const auto values = node.IsArray() ? node.As<std::vector<float>>() : std::vector{node.As<float>()};
    if (values.empty()) node.Fail("needs a value");
    // Four values fall on 0, 1/3, 2/3 and 1 in a clip that doesn't loop. In a loop they fall on 0,
    // 0.25, 0.5 and 0.75, leaving room for the way back to the first. The lower bound of 1 keeps a
    // single value from dividing by 0.
    const auto steps = static_cast<float>(std::max<std::size_t>(values.size() - (loops ? 0 : 1), 1));
    std::vector<Track::Key> keys;
    for (std::size_t i = 0; i < values.size(); ++i) {
        keys.push_back({values.size() == moments.size() ? moments[i] : static_cast<float>(i) / steps, values[i]});
    }
    // `At` needs a key at 1 and at least two keys in all, so a closing one is added: the first
    // value again in a loop, the last one held otherwise.
    if (keys.back().moment < 1) keys.push_back({1, loops ? values.front() : values.back()});
    Smooth(keys, loops);
    return keys;
}

std::vector<float> ReadMoments(const Node& node) {
    auto moments = node.As<std::vector<float>>();
    // Equal neighbours are refused too, because the span between two keys is a divisor in `Smooth`
    // and `At`.
    if (moments.empty() || moments.front() != 0 || moments.back() > 1 ||
        std::ranges::adjacent_find(moments, std::greater_equal()) != moments.end()) {
        node.Fail("must rise from 0 to at most 1");
    }
    return moments;
}

Track Mirrored(Track track) {
    // Turns about y and z and shifts along x change sign in a mirror image across x; the other
    // channels stay. Slopes have to change sign with their values.
    if (track.channel == Yaw || track.channel == Roll || track.channel == MoveX) {
        for (Track::Key& key : track.keys) key = {key.moment, -key.value, -key.slope};
    }
    return track;
}

Clip::Transition ReadTransition(const std::string& to, const Node& conditions) {
    Clip::Transition transition{AnimHash(to)};
    for (const auto& [parameter, range] : conditions.As<std::map<std::string, Vec2>>()) {
        transition.conditions.push_back({AnimHash(parameter), range});
    }
    return transition;
}

} // namespace

// A null node gives the hash 0, which is tested for elsewhere as "no name".
void AnimHash::Read(const Node& node) {
    *this = node.IsNull() ? AnimHash() : AnimHash(node.AsString());
}

float Track::At(float moment) const {
    // Skipped in the plain case so that moment 1 stays 1; `fract` would make it 0 and throw a
    // finished clip back to its first pose. With 2 cycles and a phase of 0.25, moment 0.5 becomes
    // 0.25.
    if (cycles != 1 || phase != 0) moment = glm::fract(moment * cycles + phase);
    std::size_t next = 1;
    while (next + 1 < keys.size() && keys[next].moment < moment) ++next;
    const Key &from = keys[next - 1], &to = keys[next];
    const float span = to.moment - from.moment;
    const float t = (moment - from.moment) / span, rest = 1 - t;
    // A cubic that meets both keys' values and slopes. The slopes are per moment, hence the factor
    // `span`.
    return glm::mix(from.value, to.value, t * t * (3 - 2 * t)) + span * t * rest * (from.slope * rest - to.slope * t);
}

void Clip::Sample(float time, float weight, std::vector<BonePose>& poses) const {
    // Times past the end are expected, as a clip that is fading out keeps running: a loop wraps
    // and any other clip holds its end.
    const float moment = loops ? glm::fract(time / length) : Clamp01(time / length);
    for (const Track& track : tracks) poses[track.bone][track.channel] += track.At(moment) * weight;
}

void AnimatorSet::Read(Record& record) {
    const Node states = record.Require("states");
    for (const std::string& name : states.Keys()) clips.push_back(ReadClip(name, states[name]));
    if (clips.empty()) states.Fail("needs a state");
    // Names are checked only when all clips are read, so "next" and "goes" may point forward.
    // Playback then uses the result of `Find` for them without a test.
    for (const Clip& clip : clips) {
        if (clip.next != AnimHash() && !Find(clip.next)) states[clip.name].Fail("\"next\" names an unknown state");
        for (const Clip::Transition& transition : clip.transitions) {
            if (!Find(transition.to)) states[clip.name].Fail("\"goes\" names an unknown state");
        }
    }
}

const Clip* AnimatorSet::Find(AnimHash state) const {
    const auto found = std::ranges::find(clips, state, &Clip::hash);
    return found == clips.end() ? nullptr : &*found;
}

Clip AnimatorSet::ReadClip(const std::string& name, const Node& node) {
    Record record(node);
    Clip clip{name, AnimHash(name)};
    // Only length, looping and tracks are inherited; events, transitions, pace and "next" are not.
    if (const auto like = record.Take("like")) {
        const Clip* base = Find(like->As<AnimHash>());
        if (!base) like->Fail("must name an earlier state");
        clip.length = base->length;
        clip.loops = base->loops;
        clip.tracks = base->tracks;
    }
    record.Take("length", clip.length);
    // Written as a negation so that NaN is refused as well.
    if (!(clip.length > 0)) node["length"].Fail("must be above 0");
    record.Take("loop", clip.loops);
    // A following state overrides "loop". This has to be settled before the bones are read, as it
    // decides how their keys are spread and closed.
    if (record.Take("next", clip.next)) clip.loops = false;

    if (std::map<std::string, float> pace; record.Take("pace", pace)) {
        if (pace.size() != 1 || pace.begin()->second <= 0) node["pace"].Fail("takes one parameter and a value above 0");
        clip.paceParameter = AnimHash(pace.begin()->first);
        clip.pace = pace.begin()->second;
    }
    if (const auto goes = record.Take("goes")) {
        for (const std::string& to : goes->Keys()) clip.transitions.push_back(ReadTransition(to, (*goes)[to]));
    }
    if (std::map<std::string, float> events; record.Take("events", events)) {
        for (const auto& [event, moment] : events) clip.events.push_back({moment, event});
        // Events at the same moment keep the map's order, which is by name.
        std::ranges::stable_sort(clip.events, {}, &Clip::Event::moment);
    }

    const auto momentsNode = record.Take("moments");
    const std::vector<float> moments = momentsNode ? ReadMoments(*momentsNode) : std::vector<float>();
    if (const auto moved = record.Take("bones")) {
        for (const std::string& bone : moved->Keys()) ReadBone(clip, bone, (*moved)[bone], moments);
    }
    record.RefuseRemaining();
    return clip;
}

void AnimatorSet::ReadBone(Clip& clip, const std::string& name, const Node& node, const std::vector<float>& moments) {
    Record record(node);
    Track track;
    float lag = 0;
    record.Take("phase", track.phase);
    record.Take("cycles", track.cycles);
    record.Take("lag", lag);
    for (int channel = 0; channel < ChannelCount; ++channel) {
        const auto values = record.Take(ChannelKeys[channel]);
        if (!values) continue;
        track.channel = static_cast<Channel>(channel);
        track.keys = ReadKeys(*values, moments, clip.loops);
        if (channel == Scale || channel == Stretch) {
            // Content gives factors, while poses hold them less 1 so that 0 means no change and
            // weights can be summed: 1.2 is kept as 0.2. Slopes don't change with the shift.
            for (Track::Key& key : track.keys) key.value -= 1;
        }
        if (!name.ends_with(".*")) {
            AddTrack(clip, name, track);
            continue;
        }
        // "arm.*" becomes "arm.R" with the track as written and "arm.L" with its mirror image,
        // shifted by `lag` in phase.
        const std::string stem = name.substr(0, name.size() - 1);
        Track left = Mirrored(track);
        left.phase += lag;
        AddTrack(clip, stem + "R", track);
        AddTrack(clip, stem + "L", left);
    }
    record.RefuseRemaining();
}

// Adds the bone to the set if it is new, and replaces any track for the same bone and channel. So
// a clip's own tracks win over those from "like", and a later entry wins over an earlier one.
void AnimatorSet::AddTrack(Clip& clip, const std::string& bone, Track track) {
    track.bone = std::ranges::find(bones, bone) - bones.begin();
    if (track.bone == bones.size()) bones.push_back(bone);
    std::erase_if(clip.tracks,
                  [&](const Track& old) { return old.bone == track.bone && old.channel == track.channel; });
    clip.tracks.push_back(std::move(track));
}

} // namespace Engine
