#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

/// How a sprite meets its rectangle. `Contain` and `Cover` keep its proportions; `Tile` repeats it along the width.
/// A sprite with a border is always cut in nine, and only the middle stretches.
NAMED_ENUM(ImageFit, int, Contain, Cover, Stretch, Tile);
/// Which way an image grows with its fill amount: rightwards, upwards, or clockwise from the top.
NAMED_ENUM(FillMethod, int, Horizontal, Vertical, Radial);

/// A sprite, or a panel: a plain box with round corners. One that is neither draws nothing.
class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value);
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();
    void MakePanel();
    void SetCorners(Vec4 radii);

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

    bool BlocksPointer() const override { return blocks.value_or(panel); }
    float PreferredWidth() override;
    float PreferredHeight(float width) override;

private:
    void Build(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) override;
    void BuildPanel(UiMesh& mesh, const Rect& rect, float pixel) const;
    void BuildSprite(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) const;
    void ApplyFill(UiMesh& mesh, const Rect& rect) const;

    std::shared_ptr<Sprite> sprite;
    ImageFit fit = ImageFit::Contain;
    bool panel = false;
    Vec4 corners{0};
    /// The height of a panel's darker lower edge.
    float lip = 0;
    std::optional<Colour> lipColour;
    float border = 0;
    Colour borderColour;
    /// How far a soft shadow reaches.
    float shadow = 0;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
};

} // namespace Engine
