#pragma once

#include "core/Namespaces.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Graphic.h"

namespace Project {

/// Tints a graphic's vertices along a line through its centre, which runs upwards at an angle of 0.
class AngledGradient : public MeshEffect {
public:
    void Describe(Fields& fields) override;
    void Modify(UiMesh& mesh, const Rect& rect) const override;

private:
    virtual Colour At(float t) const = 0;

    float angle = 0;
    /// Takes the rectangle for a square.
    bool ignoreRatio = true;
};

/// From `color2` at the start to `color1` at the end.
class UIGradientSimple final : public AngledGradient {
public:
    void Describe(Fields& fields) override;

private:
    Colour At(float t) const override { return Lerp(color2, color1, t); }

    Colour color1;
    Colour color2;
};

/// Through any number of colours.
class UIGradientComplex final : public AngledGradient {
public:
    struct Key {
        void Describe(Fields& fields);

        float at = 0;
        Colour color;
    };

    void Describe(Fields& fields) override;

private:
    Colour At(float t) const override;

    /// In rising order.
    std::vector<Key> gradient;
};

/// Makes its rectangle one screen pixel high.
class OnePixelLine final : public UiBehaviour {
    void OnStart() override;
};

/// Keeps drags that start on its object from the scroll views around it.
class DragBlocker final : public Behaviour, public IDragHandler {
public:
    void OnDrag(const PointerEvent&) override {}
};

} // namespace Project
