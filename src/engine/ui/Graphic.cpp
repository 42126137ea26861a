/*
 * Keeps a graphic's mesh until its rectangle, its scale or something marked dirty changes. `Mesh`
 * then has the subclass build the triangles and passes them through the enabled effects, each
 * working on what the one before left. Effects mark the graphic when they change, and the next
 * `Mesh` call rebuilds.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/Fields.h"

namespace Engine {

void Graphic::Describe(Fields& fields) {
    fields.Optional("colour", colour);
    fields.Optional("blocks", blocks);
}

void Graphic::SetColour(Colour value) {
    // The mesh leaves out the graphic's alpha, so a fade costs no rebuild.
    if (value.WithAlpha(1) != colour.WithAlpha(1)) MarkMeshDirty();
    colour = value;
}

const UiMesh& Graphic::Mesh(float pixelsPerUnit) {
    const Rect rect = Transform().LaidOutRect();
    if (!meshDirty && rect == builtRect && pixelsPerUnit == builtScale && !IsMeshStale()) return mesh;

    mesh.Clear();
    Build(mesh, rect, pixelsPerUnit);
    for (const auto& effect : Object().GetAll<MeshEffect>()) {
        // An empty rectangle is kept from effects, as `UiGradient` divides by its size.
        if (effect->IsEnabled() && !rect.IsEmpty()) effect->Modify(mesh, rect);
    }
    meshDirty = false;
    builtRect = rect;
    builtScale = pixelsPerUnit;
    return mesh;
}

void MeshEffect::MarkMeshDirty() const {
    if (const auto graphic = Object().Get<Graphic>()) graphic->MarkMeshDirty();
}

void UiGradient::Describe(Fields& fields) {
    fields.Optional("colour1", colour1);
    fields.Optional("colour2", colour2);
    fields.Optional("horizontal", horizontal);
}

void UiGradient::Modify(UiMesh& mesh, const Rect& rect) const {
    for (UiVertex& vertex : mesh.vertices) {
        const Vec2 fraction = (vertex.position - rect.min) / rect.Size();
        // Positions have y upwards: at the top `fraction.y` is 1, the weight 0 and the tint
        // `colour1`.
        vertex.colour = vertex.colour * Lerp(colour1, colour2, horizontal ? fraction.x : 1 - fraction.y);
    }
}

void UiGradient::SetColour1(Colour value) {
    colour1 = value;
    MarkMeshDirty();
}

void UiGradient::SetColour2(Colour value) {
    colour2 = value;
    MarkMeshDirty();
}

void UiEffect::Describe(Fields& fields) {
    fields.Optional("mode", mode);
}

void UiEffect::Modify(UiMesh& mesh, const Rect&) const {
    mesh.greyness = mode == EffectMode::Grayscale ? 1 : 0;
}

void UiEffect::SetMode(EffectMode value) {
    mode = value;
    MarkMeshDirty();
}

} // namespace Engine
