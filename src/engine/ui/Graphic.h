#pragma once

#include "engine/base/Enum.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace Engine {

/// Something drawn in a rectangle. An object has at most one; disabling it hides it.
class Graphic : public UiBehaviour {
public:
    void Describe(Fields& fields) override;

    Colour GetColour() const { return colour; }
    void SetColour(Colour value);
    float Alpha() const { return colour.a; }
    void SetAlpha(float value) { colour.a = value; }

    /// Whether a pointer stops here. One on a button's own object always does.
    virtual bool BlocksPointer() const { return blocks.value_or(false); }
    void SetBlocksPointer(bool value) { blocks = value; }

    /// What a layout gives it when nothing else sets its size.
    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight(float /*width*/) { return 0; }

    /// The triangles without the graphic's alpha, made anew only after a change.
    const UiMesh& Mesh(float pixelsPerUnit);
    void MarkMeshDirty() { meshDirty = true; }

protected:
    void OnCreated() override { Transform().parts.graphic = this; }
    virtual void Build(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) = 0;
    /// For a reason of the subclass's own.
    virtual bool IsMeshStale() const { return false; }

    Colour colour;
    std::optional<bool> blocks;

private:
    UiMesh mesh;
    Rect builtRect;
    float builtScale = 0;
    bool meshDirty = true;
};

/// Rewrites the mesh of the graphic on its object, whenever that is rebuilt and this is enabled.
class MeshEffect : public Behaviour {
public:
    virtual void Modify(UiMesh& mesh, const Rect& rect) const = 0;

protected:
    void OnEnable() override { MarkMeshDirty(); }
    void OnDisable() override { MarkMeshDirty(); }
    void MarkMeshDirty() const;
};

/// Tints a graphic from one colour at the top (or left) to another at the bottom (or right).
class UiGradient final : public MeshEffect {
public:
    void Describe(Fields& fields) override;
    void Modify(UiMesh& mesh, const Rect& rect) const override;

    Colour Colour1() const { return colour1; }
    Colour Colour2() const { return colour2; }
    void SetColour1(Colour value);
    void SetColour2(Colour value);

private:
    Colour colour1;
    Colour colour2;
    bool horizontal = false;
};

NAMED_ENUM(EffectMode, int, None, Grayscale);

/// Takes the hue out of a graphic.
class UiEffect final : public MeshEffect {
public:
    void Describe(Fields& fields) override;
    void Modify(UiMesh& mesh, const Rect& rect) const override;

    EffectMode Mode() const { return mode; }
    void SetMode(EffectMode value);

private:
    EffectMode mode = EffectMode::None;
};

} // namespace Engine
