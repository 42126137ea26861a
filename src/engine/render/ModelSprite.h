#pragma once

#include <optional>

#include "engine/animation/AnimHash.h"
#include "engine/base/Colour.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// A picture of a template, in the game's light. None of the template's behaviours run, but its animators hold a pose.
class ModelSprite final : public StillSprite {
public:
    void Describe(Fields& fields) override;
    /// Needs a GL context.
    Picture Rasterize(glm::ivec2 pixels) override;

private:
    TemplateRef model;
    /// Each animator that has this state shows it; the others show their first.
    AnimHash state;
    /// How far into the state, from 0 to 1.
    float moment = 0;
    /// Turns the model about the vertical. At 0 it is seen as the game shows it; at 225 it faces the camera.
    float turn = 0;
    /// How far the camera looks down.
    float pitch = 40;
    /// The point of the model in the middle, and half the height of the view. Without them all of it is fitted in.
    std::optional<Vec3> focus;
    std::optional<float> zoom;
    Colour background = Colour::Clear();
    /// The colour of an endless floor for it to cast its shadow on.
    std::optional<Colour> ground;
};

} // namespace Engine
