/*
 * Turns a short rectangle description into anchors, pivot, position and size. `ReadRect` accepts a
 * number, an array or a record, and sorts it into one `Span` for each axis. `Apply` then starts
 * from the present anchoring and overwrites what the span decides. The pivot comes last, because
 * `Apply` sets pivots of its own.
 */
#include "engine/ui/RectShorthand.h"

#include "engine/content/Fields.h"
#include "engine/ui/LayoutGroups.h"

namespace Engine {
namespace {

/// What content says about one axis.
struct Span {
    std::optional<float> low, high, length, offset, anchor;
    bool fits = false;
};

Span ReadSpan(Record& record, const char* low, const char* high, const char* length, const char* offset) {
    Span span;
    record.Take(low, span.low);
    record.Take(high, span.high);
    record.Take(offset, span.offset);
    if (const auto node = record.Take(length)) {
        span.fits = node->IsString() && node->AsString() == "fit";
        if (!span.fits) node->ReadInto(span.length);
        if (span.length && span.low && span.high) node->Fail("both edges are given already");
    }
    return span;
}

void Apply(RectTransform& rect, int axis, const Span& span) {
    auto [min, max, pivot, position, size] = rect.GetAnchoring();
    const auto pin = [&](float anchor, float pivotAt, float distance) {
        min[axis] = max[axis] = anchor;
        pivot[axis] = pivotAt;
        position[axis] = distance;
    };

    const bool givesSize = span.length || span.fits;
    if ((span.low && span.high) || ((span.low || span.high) && !givesSize && rect.IsStretched(axis))) {
        // On a stretched axis the low inset is the position less the pivot's share of the size, so
        // an edge that isn't given keeps its place. With left 10 and right 20, the position
        // becomes -5 and the size -30; in a parent 100 wide that covers 10 to 80.
        const float lowNow = rect.IsStretched(axis) ? position[axis] - size[axis] * pivot[axis] : 0;
        const float low = span.low.value_or(lowNow);
        const float high = span.high.value_or(-lowNow - size[axis]);
        pin(0, 0.5f, (low - high) / 2);
        max[axis] = 1;
        size[axis] = -low - high;
    } else {
        if (span.low) {
            pin(0, 0, *span.low);
        } else if (span.high) {
            pin(1, 1, -*span.high);
        } else if (span.anchor || (givesSize && rect.IsStretched(axis))) {
            pin(span.anchor.value_or(0.5f), 0.5f, 0);
        }
        if (givesSize) size[axis] = span.length.value_or(0);
    }
    if (span.offset) position[axis] = *span.offset;

    // "fit" adds a fitter if needed; a plain length only switches this axis off on a fitter that
    // is there already.
    auto fitter = span.fits ? rect.Object().GetOrAdd<ContentFitter>() : rect.Object().Get<ContentFitter>();
    if (fitter && givesSize) (axis == 0 ? fitter->width : fitter->height) = span.fits;
    rect.Assign({min, max, pivot, position, size});
}

} // namespace

void ReadRect(RectTransform& rect, const Node& node) {
    Span x, y;
    std::optional<Vec2> anchor, pivot;
    if (node.IsNumber()) {
        // One number is an inset on four sides, so 0 covers the parent.
        x.low = x.high = y.low = y.high = node.As<float>();
    } else if (node.IsArray()) {
        x.length = node.As<Vec2>().x;
        y.length = node.As<Vec2>().y;
    } else {
        Record record(node);
        x = ReadSpan(record, "left", "right", "width", "x");
        y = ReadSpan(record, "bottom", "top", "height", "y");
        if (Vec2 size; record.Take("size", size)) {
            x.length = size.x;
            y.length = size.y;
        }
        record.Take("anchor", anchor);
        record.Take("pivot", pivot);
        record.RefuseRemaining();
    }
    if (anchor) {
        x.anchor = anchor->x;
        y.anchor = anchor->y;
    }
    Apply(rect, 0, x);
    Apply(rect, 1, y);
    if (pivot) rect.MovePivot(*pivot);
}

} // namespace Engine
