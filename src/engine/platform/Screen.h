#pragma once

#include "engine/base/Math.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Runtime.h"

namespace Engine {

/// The surface that the game is shown on, measured in real pixels.
class Screen final : public Module {
public:
    /// How far notches and rounded corners reach in from each edge.
    struct Insets {
        float left = 0, right = 0, top = 0, bottom = 0;

        bool operator==(const Insets&) const = default;
    };

    int Width() const { return size.x; }
    int Height() const { return size.y; }
    Vec2 Size() const { return size; }
    float Aspect() const { return Size().x / Size().y; }
    /// What lies outside the safe area.
    const Insets& SafeInsets() const { return insets; }

    /// Emits after the size or the safe area has changed.
    const Stream<>& Changed() const { return changed; }

    void Resize(int width, int height) {
        const glm::ivec2 wanted = glm::max(glm::ivec2(width, height), 1);
        if (std::exchange(size, wanted) != wanted) changed.Emit();
    }
    void SetSafeInsets(const Insets& value) {
        if (std::exchange(insets, value) != value) changed.Emit();
    }

private:
    glm::ivec2 size{540, 960};
    Insets insets;
    Subject<> changed;
};

} // namespace Engine
