#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/base/Rect.h"

namespace Engine {

class Sprite;

struct UiVertex {
    Vec2 position;
    /// From the picture's top left.
    Vec2 uv;
    Colour colour;
};

/// What triangles are textured with. Without a sprite it is the glyph atlas, which is white at (0, 0).
struct UiPicture {
    std::shared_ptr<Sprite> sprite;
    /// How many pixels the whole picture covers.
    Vec2 pixels{0};

    bool operator==(const UiPicture&) const = default;
};

/// A box with round corners: top left, top right, bottom right, bottom left.
struct RoundedRect {
    Rect rect;
    Vec4 radii{0};
};

/// Whether the point lies within the shape shrunk by `inset`.
bool Contains(const RoundedRect& shape, Vec2 point, float inset = 0);

/// The triangles of one graphic, in its local space.
class UiMesh {
public:
    /// The vertices up to `end` that show one picture.
    struct Run {
        UiPicture picture;
        std::size_t end;
    };

    void Clear();
    /// Applies to what is added from now on.
    void SetPicture(UiPicture picture);
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
    /// `uv.min` is the picture's point at the top left.
    void AddQuad(const Rect& rect, const Rect& uv, Colour colour);
    /// Its edge fades out over `feather`.
    void AddRounded(const RoundedRect& shape, const Rect& uv, Colour colour, float feather);
    /// The same, but only its soft edge if all that lies within that is under one of the shapes in `over`, each shrunk
    /// by `overFeather`: the caller draws those later, opaque. A shadow under a panel need not fill the panel twice.
    void AddRoundedUnder(const RoundedRect& shape, Colour colour, float feather, std::span<const RoundedRect> over,
                         float overFeather);
    /// Only the rim of the shape, `width` wide.
    void AddRim(const RoundedRect& shape, float width, Colour colour, float feather);
    /// Cuts away what lies behind the line through `point`, as seen along `normal`.
    void Cut(Vec2 point, Vec2 normal);
    /// Keeps a sector, from straight up and clockwise; 1 is the whole turn.
    void KeepSector(Vec2 centre, float fraction);

    /// Three for each triangle.
    std::vector<UiVertex> vertices;
    std::vector<Run> runs;
    /// 1 draws it without hue.
    float greyness = 0;
};

} // namespace Engine
