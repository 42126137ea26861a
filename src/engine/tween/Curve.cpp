/*
 * Evaluates a curve between the two keys around a time, and reads its keys from content. Evaluate
 * counts on what Read checks: at least one key, with rising times.
 */
#include "engine/tween/Curve.h"

#include "engine/content/Fields.h"

namespace Engine {

float Curve::Evaluate(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // The key found is the first one later than `time`, so the span below is above zero.
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float rise = next->value - from.value;
    const float leaving = from.slope ? *from.slope * span - rise : 0;
    const float arriving = next->slope ? *next->slope * span - rise : 0;
    const float t = (time - from.time) / span;
    // The last term vanishes at both keys and bends the line to meet their slopes. With slopes 0
    // from (0, 0) to (1, 1), a quarter of the way gives 0.25 - 0.09375 = 0.15625.
    return from.value + rise * t + t * (1 - t) * ((1 - t) * leaving - t * arriving);
}

void Curve::Read(const Node& node) {
    if (node.IsNumber()) {
        *this = Constant(node.As<float>());
        return;
    }
    keys.clear();
    for (const Node& element : node.Elements()) {
        const auto numbers = element.As<std::vector<float>>();
        if (numbers.size() < 2 || numbers.size() > 3) element.Fail("expected [time, value] or [time, value, slope]");
        if (!keys.empty() && numbers[0] <= keys.back().time) element.Fail("the times must rise");
        keys.push_back({numbers[0], numbers[1]});
        if (numbers.size() == 3) keys.back().slope = numbers[2];
    }
    if (keys.empty()) node.Fail("a curve needs a key");
}

} // namespace Engine
