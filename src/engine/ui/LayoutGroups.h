#pragma once

#include <span>

#include "engine/base/Enum.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Node;

/// `Start` is the left or the top.
NAMED_ENUM(Placement, int, Start, Centre, End);

/// The room kept free inside a rectangle. Content gives one number, `[x, y]` or `[left, top, right, bottom]`.
struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;

    void Read(const Node& node);
    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// What a child asks of its parent's layout group.
class LayoutElement final : public UiBehaviour {
public:
    void Describe(Fields& fields) override;

    Vec2 MinSize() const { return minSize; }
    void SetMinSize(Vec2 value);
    void SetMinHeight(float value) { SetMinSize({minSize.x, value}); }

    /// Its share of the room that is left over along a row or column, or that is missing there.
    float grow = 0;
    /// Leaves it to its own anchors.
    bool ignore = false;

private:
    void OnCreated() override { Transform().parts.element = this; }

    Vec2 minSize{0};
};

/// Sizes its rectangle to what is in it. On a stretched axis, the anchors give the most that it may take.
class ContentFitter final : public UiBehaviour {
public:
    void Describe(Fields& fields) override;

    bool width = false;
    bool height = false;

private:
    void OnCreated() override { Transform().parts.fitter = this; }
};

/// Places its active children.
class LayoutGroup : public UiBehaviour {
public:
    using Children = std::span<RectTransform* const>;

    void Describe(Fields& fields) override;

    void SetGap(float value) { gap = value; }

    virtual float PreferredWidth(Children children) const = 0;
    virtual float PreferredHeight(Children children, float width) const = 0;
    /// A rectangle for each child, measured rightwards and downwards from the top left.
    virtual std::vector<Rect> Place(Children children, Vec2 size) const = 0;

protected:
    void OnCreated() override { Transform().parts.layout = this; }

    Padding pad;
    float gap = 0;
    /// Where the children gather when there is room to spare.
    Placement justify = Placement::Start;
};

/// A row or a column. Along it a child has its fixed size, or else its content's; across, its fixed size or all.
class LineLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    float PreferredWidth(Children children) const override;
    float PreferredHeight(Children children, float width) const override;
    std::vector<Rect> Place(Children children, Vec2 size) const override;

protected:
    explicit LineLayout(int axis) : axis(axis) {}

private:
    std::vector<float> Widths(Children children, float width) const;
    void Share(Children children, std::vector<float>& lengths, float room) const;
    float Length(const std::vector<float>& lengths) const;

    int axis;
    /// Where a child of fixed size stands across the line.
    Placement across = Placement::Centre;
};

class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

/// Rows of equally wide cells, each row as high as its highest child.
class GridLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    float PreferredWidth(Children children) const override;
    float PreferredHeight(Children children, float width) const override;
    std::vector<Rect> Place(Children children, Vec2 size) const override;

private:
    std::size_t Columns() const { return static_cast<std::size_t>(std::max(columns, 1)); }

    int columns = 2;
};

} // namespace Engine
