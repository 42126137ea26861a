/*
 * Measures and places the children of rows, columns and grids for Layout. Widths are settled
 * before heights throughout, since a child's height can depend on its width. A row and a column
 * share one class, in which axis 0 runs along the width and axis 1 along the height. Place returns
 * one rectangle per child, in the same order, measured from the top left downwards; Layout relies
 * on that order and turns the rectangles over.
 */
#include "engine/ui/LayoutGroups.h"

#include <numeric>

#include "engine/content/Fields.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

float Shift(Placement placement, float spare) {
    // Placement values 0, 1 and 2 shift by none, half or all of the spare room: 60 spare gives 0,
    // 30 or 60. Negative room shifts backwards, so with value 1 an overflow is split between both
    // sides.
    return spare * static_cast<float>(placement) / 2;
}

float GrowOf(const RectTransform& child) {
    const LayoutElement* element = Enabled(child.parts.element);
    return element ? element->grow : 0;
}

bool HasOwnSize(const RectTransform& child, int axis) {
    return Layout::HasFixedSize(child, axis) || Layout::FitsContent(child, axis);
}

float Largest(const std::vector<float>& values) {
    return values.empty() ? 0 : std::ranges::max(values);
}

} // namespace

void Padding::Read(const Node& node) {
    if (node.IsArray() && node.Elements().size() == 4) {
        const auto sides = node.As<Vec4>();
        *this = {sides.x, sides.y, sides.z, sides.w};
    } else {
        // Two numbers serve for both pairs of sides: 10 and 20 become 10, 20, 10, 20.
        const auto sides = node.As<Vec2>();
        *this = {sides.x, sides.y, sides.x, sides.y};
    }
}

void LayoutElement::Describe(Fields& fields) {
    fields.Optional("minSize", minSize);
    fields.Optional("grow", grow);
    fields.Optional("ignore", ignore);
}

void LayoutElement::SetMinSize(Vec2 value) {
    // The exchange stores the value and returns the old one, so setting the same size again causes
    // no new layout.
    if (std::exchange(minSize, value) != value) Transform().MarkDirty();
}

void ContentFitter::Describe(Fields& fields) {
    fields.Optional("width", width);
    fields.Optional("height", height);
}

void LayoutGroup::Describe(Fields& fields) {
    fields.Optional("pad", pad);
    fields.Optional("gap", gap);
    fields.Optional("justify", justify);
}

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Optional("across", across);
}

float LineLayout::PreferredWidth(Children children) const {
    std::vector<float> widths;
    for (RectTransform* child : children) widths.push_back(Layout::Width(*child));
    return pad.Total().x + (axis == 0 ? Length(widths) : Largest(widths));
}

float LineLayout::PreferredHeight(Children children, float width) const {
    std::vector<float> sizes = Widths(children, width - pad.Total().x);
    // Each width is replaced by the height that results from it, so the same list then holds
    // heights.
    for (std::size_t i = 0; i < children.size(); ++i) sizes[i] = Layout::Height(*children[i], sizes[i]);
    return pad.Total().y + (axis == 1 ? Length(sizes) : Largest(sizes));
}

std::vector<Rect> LineLayout::Place(Children children, Vec2 size) const {
    const Vec2 room = glm::max(size - pad.Total(), 0.f);
    const std::vector<float> widths = Widths(children, room.x);
    std::vector<float> heights;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // In a row, a child without a height of its own fills the row. In a column it takes the
        // height of its content, and Share may then change that.
        const bool fills = axis == 0 && !HasOwnSize(*children[i], 1);
        heights.push_back(fills ? room.y : Layout::Height(*children[i], widths[i]));
    }
    if (axis == 1) Share(children, heights, room.y);

    const int other = 1 - axis;
    // The room left after sharing is placed by `justify`. With room for 300, two children of 80
    // and a gap of 20, 120 is left; value 1 starts them at 60 and 160.
    float along = Shift(justify, room[axis] - Length(axis == 0 ? widths : heights));
    std::vector<Rect> places;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec2 extent(widths[i], heights[i]);
        Vec2 corner(pad.left, pad.top);
        corner[axis] += along;
        corner[other] += Shift(across, room[other] - extent[other]);
        places.push_back({corner, corner + extent});
        along += extent[axis] + gap;
    }
    return places;
}

std::vector<float> LineLayout::Widths(Children children, float width) const {
    std::vector<float> widths;
    for (RectTransform* child : children) {
        if (axis == 0 || Layout::HasFixedSize(*child, 0)) {
            widths.push_back(Layout::Width(*child));
        } else {
            // In a column, a child that fits its content is at most as wide as the column, and one
            // that is stretched takes the full width.
            widths.push_back(Layout::FitsContent(*child, 0) ? std::min(Layout::Width(*child), width) : width);
        }
    }
    if (axis == 0) Share(children, widths, width);
    return widths;
}

// Divides the room along the axis. With 320 units, gaps of 10, a fixed child of 90 and two that
// grow by 1 and 2, 210 are spare and become 70 and 140.
void LineLayout::Share(Children children, std::vector<float>& lengths, float room) const {
    float shares = 0;
    float squeezable = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        shares += GrowOf(*children[i]);
        // A growing child starts from zero, so its share depends on `grow` and not on its content.
        if (GrowOf(*children[i]) > 0) lengths[i] = 0;
        if (!Layout::HasFixedSize(*children[i], axis)) squeezable += lengths[i];
    }

    const float spare = room - Length(lengths);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const RectTransform& child = *children[i];
        if (GrowOf(child) > 0) {
            // A positive grow implies that the element exists and is enabled. Its minimum wins
            // when the share is smaller or the spare room is negative.
            lengths[i] = std::max(spare * GrowOf(child) / shares, child.parts.element->MinSize()[axis]);
        } else if (spare < 0 && squeezable > 0 && !Layout::HasFixedSize(child, axis)) {
            // Flexible children shrink in proportion: 100 and 300 in a room of 360 without gaps
            // are scaled by 0.9 to 90 and 270. Fixed sizes are kept.
            lengths[i] *= std::max(1 + spare / squeezable, 0.f);
        }
    }
}

float LineLayout::Length(const std::vector<float>& lengths) const {
    if (lengths.empty()) return 0;
    // The sum starts with the gaps, one fewer than there are children; the empty case is handled
    // above because size() - 1 would wrap around.
    return std::accumulate(lengths.begin(), lengths.end(), gap * static_cast<float>(lengths.size() - 1));
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Optional("columns", columns);
}

float GridLayout::PreferredWidth(Children children) const {
    float cell = 0;
    for (RectTransform* child : children) cell = std::max(cell, Layout::Width(*child));
    // Each column counts with one gap, and the surplus one is taken off: three cells of 100 with
    // gaps of 10 need 320. Columns without a child count too.
    return pad.Total().x + (cell + gap) * static_cast<float>(Columns()) - gap;
}

float GridLayout::PreferredHeight(Children children, float width) const {
    // The height can be zero because Place reads only the width. Cells in a row share their
    // height, so the last one marks the bottom of the grid.
    const auto places = Place(children, {width, 0});
    return (places.empty() ? pad.top : places.back().max.y) + pad.bottom;
}

std::vector<Rect> GridLayout::Place(Children children, Vec2 size) const {
    // The added gap makes up for the last column, which has none after it: 320 units, three
    // columns and a gap of 10 give a pitch of 110 and cells of 100.
    const float pitch = (size.x - pad.Total().x + gap) / static_cast<float>(Columns());
    const float width = std::max(pitch - gap, 0.f);
    std::vector<Rect> places;
    float top = pad.top;
    for (std::size_t first = 0; first < children.size(); first += Columns()) {
        const Children row = children.subspan(first, std::min(Columns(), children.size() - first));
        float height = 0;
        for (RectTransform* child : row) height = std::max(height, Layout::Height(*child, width));

        // Only a row with fewer children than columns has room to shift. One child in three
        // columns with a pitch of 110 leaves 220, and value 1 moves it by 110 into the middle
        // column.
        float left = pad.left + Shift(justify, pitch * static_cast<float>(Columns() - row.size()));
        for (std::size_t i = 0; i < row.size(); ++i, left += pitch) {
            places.push_back({{left, top}, {left + width, top + height}});
        }
        top += height + gap;
    }
    return places;
}

} // namespace Engine
