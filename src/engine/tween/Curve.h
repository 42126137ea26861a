#pragma once

#include <optional>
#include <vector>

namespace Engine {

class Node;

/// A function drawn through keys, level before the first and after the last.
/// In content: one number, or a list of `[time, value]` and `[time, value, slope]`.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// Without one, the curve heads straight for each neighbouring key.
        std::optional<float> slope;
    };

    /// From (0, 0) straight to (1, 1).
    Curve() : keys{{0, 0}, {1, 1}} {}
    /// At least one key, in order of time.
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}
    static Curve Constant(float value) { return Curve(std::vector<Key>{{0, value}}); }

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

    void Read(const Node& node);

private:
    std::vector<Key> keys;
};

} // namespace Engine
