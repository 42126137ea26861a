#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

// What a player could see and do at this moment, for tests and tools. Points are pixels from the bottom left.

struct Drag {
    Vec2 from;
    Vec2 to;
};

/// A button that works, or another click handler of the interface.
struct TapTarget {
    Handle<SceneObject> object;
    /// Where a tap reaches it; nothing if it must be scrolled into view first.
    std::optional<Vec2> point;
};

struct ShownText {
    Handle<SceneObject> object;
    /// Without tags.
    std::string text;
    /// It does not fit its rectangle even at its smallest size, or a word had to be broken.
    bool clipped;
};

/// Leaves out what is covered, disabled or refused by the input module. Back to front.
std::vector<TapTarget> TapTargets();
/// The drag that brings an object in a scroll view nearer to the view's middle. Rest before releasing, or it glides.
std::optional<Drag> DragTowards(const SceneObject& target);
/// The texts on screen; with `scrolledAway`, also those that their scroll views hide for now.
std::vector<ShownText> ShownTexts(bool scrolledAway = false);

} // namespace Engine
