#pragma once

#include <memory>

#include "engine/base/Colour.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Shows a sprite in the world, centred on its object.
class SpriteRenderer final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    std::shared_ptr<Sprite> sprite;
    Colour colour;
    /// In world units; the height follows from the sprite's proportions.
    float width = 2;
    /// How much of it shows, from the left.
    float fill = 1;
    /// Faces the camera. Otherwise it lies in its object's x-y plane.
    bool billboard = true;
    /// Shows through whatever stands in front of it.
    bool onTop = false;
    /// Higher orders are drawn later.
    int sortingOrder = 0;
};

} // namespace Engine
