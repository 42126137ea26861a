/*
 * Gathers what one view has to draw: solid and translucent geometry, shadow casters and sprites.
 * The sun's view is aimed first, because each mesh is tested against both the camera's clip space
 * and the sun's. Small meshes and those with several placements are transformed here, face by
 * face, into one shared batch; a large mesh with a single placement stays in its own buffers and
 * is listed as runs of indices.
 */
#include "engine/render/DrawList.h"

namespace Engine {

namespace {

/// A mesh with more faces than this is worth a draw call of its own.
constexpr std::size_t MostBatchedFaces = 600;
/// A batched mesh whose box looks smaller than this many pixels across is carved coarsely. A person's is a little
/// less at the game's first zoom on a screen 960 high, so the crowd costs far less there, and twice as big on one 1920
/// high, where every face can be seen.
constexpr float FewestPixelsForFullDetail = 100;
/// The heights between which the whole view gets shadows.
constexpr std::array ShadowedHeights{-2.f, 18.f};
constexpr float PixelsPerShadowTexel = 1.15f;
constexpr float LargestShadowMap = 2048;
constexpr float ShadowMapStep = 64;
// Added to the depth of the sun's view at both ends, so that casters between the lit box and the
// sun are still inside.
constexpr float CasterReach = 60;

bool IsInClipSpace(const Bounds& bounds) {
    return bounds.max.x >= -1 && bounds.min.x <= 1 && bounds.max.y >= -1 && bounds.min.y <= 1 && bounds.max.z >= -1 &&
           bounds.min.z <= 1;
}

/// Keeps normals at right angles to their faces, and pointing outwards, under any scale.
glm::mat3 NormalMatrix(const Mat4& placement) {
    const Vec3 x = placement[0], y = placement[1], z = placement[2];
    // Equals the inverse transpose up to a factor, but needs no division, so a scale of zero does
    // no harm. Under a scale of (2, 1, 1) the normal (1, 1, 0) becomes (1, 2, 0), still at right
    // angles to the edge (1, -1, 0), now (2, -1, 0). The results are not of unit length.
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    // This dot product is the determinant; it is negative for a mirrored placement, whose normals
    // would otherwise point inwards.
    return glm::dot(cofactors[0], x) < 0 ? -cofactors : cofactors;
}

/// Lengthens the last run if the new one continues it.
void Append(std::vector<DrawList::Run>& runs, const DrawList::Run& run) {
    if (!runs.empty()) {
        DrawList::Run& last = runs.back();
        // A run of 300 indices from 0 and one of 60 from 300 become a single run of 360. A chunk
        // left out between them breaks the chain.
        if (last.triangles == run.triangles && last.firstIndex + last.indexCount == run.firstIndex &&
            last.placement == run.placement && last.tint == run.tint) {
            last.indexCount += run.indexCount;
            last.top = std::max(last.top, run.top);
            return;
        }
    }
    runs.push_back(run);
}

} // namespace

DrawList::DrawList(const View& view, glm::ivec2 pixels, const Bounds& receivers, Batch spare)
    : view(view), pixels(pixels), batch(std::move(spare)), viewMatrix(view.Matrix()) {
    batch.vertices.clear();
    batch.solid.clear();
    batch.translucent.clear();
    batch.casters.clear();
    batch.parts.clear();
    AimSun(receivers);
    sunMatrix = sunView.Matrix();
}

void DrawList::AimSun(const Bounds& receivers) {
    // Turned like the camera, so that little of the map is wasted.
    const Vec3 up = glm::normalize(glm::cross(-Sun(), view.Right()));
    const glm::mat3 axes(glm::cross(up, -Sun()), up, -Sun());
    const glm::mat3 toSun = glm::transpose(axes);

    Bounds lit;
    const Vec3 forward = view.Forward();
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        const Ray ray{view.position + view.rotation * Vec3(corner * view.extent, 0), forward};
        for (const float height : ShadowedHeights) {
            // Cuts the four corner rays at both heights, and the box around those eight points
            // covers the ground in view. From a height of 50 with a forward.y of -0.5, the plane
            // at 18 is 64 along the ray. The limit of -0.01 avoids dividing by zero when the view
            // is level.
            lit.Include(toSun * ray.At((height - ray.origin.y) / std::min(forward.y, -0.01f)));
        }
    }
    if (!receivers.IsEmpty()) {
        const Bounds known = receivers.Transformed(toSun);
        // The smaller box wins, since the same map then covers less ground in finer detail.
        const bool isSmall = glm::length(known.Size()) < glm::length(lit.Size());
        if (isSmall) lit = known;
    }

    const Vec2 needed = lit.Size();
    // A half height of 30 on 960 pixels gives texels of about 0.072 units. If 100 units are
    // needed, that makes 1391 texels, and with the margin of 4 the side rounds up to 1408. Beyond
    // about 143 units the second term takes over, and the step held back from the largest size
    // leaves room for margin and rounding, so the side stops at 2048.
    const float texel = std::max(2 * view.extent.y / static_cast<float>(pixels.y) * PixelsPerShadowTexel,
                                 std::max(needed.x, needed.y) / (LargestShadowMap - ShadowMapStep));
    shadowPixels = glm::ceil((needed / texel + 4.f) / ShadowMapStep) * ShadowMapStep;
    // On whole texels, or the edges of shadows would crawl as the camera pans.
    const Vec2 centre = glm::round(Vec2(lit.Centre()) / texel) * texel;
    sunView = {axes * Vec3(centre, lit.min.z), glm::quat_cast(axes), Vec2(shadowPixels) * texel / 2.f, -CasterReach,
               lit.Size().z + CasterReach};
}

void DrawList::AddMesh(const Mesh& mesh, std::span<const Mat4> placements, Colour tint) {
    const Surface& surface = mesh.GetSurface();
    Bounds bounds;
    for (std::size_t bone = 0; bone < surface.boneBounds.size(); ++bone) {
        // Bones without a placement of their own follow the first, here and in AddToBatch, so
        // there must be at least one.
        bounds.Include(surface.boneBounds[bone].Transformed(placements[bone < placements.size() ? bone : 0]));
    }
    if (bounds.IsEmpty() || tint.a <= 0) return;
    const Bounds seen = bounds.Transformed(viewMatrix);
    const bool isSeen = IsInClipSpace(seen);
    if (!isSeen && !(IsInClipSpace(bounds.Transformed(sunMatrix)) && CanShadowView(bounds))) return;

    // A run carries only one placement, so a mesh with several is batched however many faces it
    // has.
    if (placements.size() > 1 || surface.faces.size() <= MostBatchedFaces) {
        // Clip space is 2 across, hence the half: a box 0.2 high on 960 pixels covers 96.
        const Vec2 pixelsAcross = Vec2(seen.Size()) * Vec2(pixels) / 2.f;
        const bool isSmall = mayCarveCoarsely && std::max(pixelsAcross.x, pixelsAcross.y) < FewestPixelsForFullDetail;
        AddToBatch(isSmall ? mesh.GetSurface(Detail::Coarse) : surface, placements, tint, isSeen);
    } else {
        AddChunks(mesh.Buffers(), placements[0], tint);
    }
}

bool DrawList::CanShadowView(const Bounds& bounds) const {
    // Whatever it shades lies on its way to the ground, away from the sun.
    const Vec3 reach = Sun() * ((bounds.max.y - ShadowedHeights[0]) / Sun().y);
    // A box with its top at 10 is slid along the sunlight until that top is at -2, the lowest
    // shadowed height. The box around both positions holds the whole shadow.
    Bounds shade = bounds;
    shade.Include(Bounds{bounds.min - reach, bounds.max - reach});
    return IsInClipSpace(shade.Transformed(viewMatrix));
}

void DrawList::AddChunks(const MeshBuffers& buffers, const Mat4& placement, Colour tint) {
    const Mat4 toView = viewMatrix * placement, toSun = sunMatrix * placement;
    for (const MeshBuffers::Chunk& chunk : buffers.chunks) {
        const float top = chunk.bounds.Transformed(placement).max.y;
        const Run run{&buffers.triangles, chunk.firstIndex, chunk.indexCount, placement, tint, top};
        const bool isTranslucent = chunk.isTranslucent || tint.a < 1;
        // A chunk may go into both lists, or into the casters alone when only its shadow can be
        // seen.
        if (IsInClipSpace(chunk.bounds.Transformed(toView))) Append(isTranslucent ? translucents : solids, run);
        if (chunk.castsShadow && !isTranslucent && top > GroundLevel &&
            IsInClipSpace(chunk.bounds.Transformed(toSun))) {
            Append(casters, run);
        }
    }
}

void DrawList::AddToBatch(const Surface& surface, std::span<const Mat4> placements, Colour tint, bool isSeen) {
    normalMatrices.clear();
    for (const Mat4& placement : placements) normalMatrices.push_back(NormalMatrix(placement));
    const Vec3 forward = view.Forward(), sun = Sun();
    const auto firstSolid = static_cast<std::uint32_t>(batch.solid.size());

    for (const Face& face : surface.faces) {
        const std::size_t bone = face.bone < placements.size() ? face.bone : 0;
        const Vec3 normal = normalMatrices[bone] * face.normal;
        const Colour colour = face.colour * tint;
        // In an orthographic view all sight lines are parallel, so one direction decides for every
        // face. Only the sign matters, so the normal need not be normalised yet.
        const bool facesCamera = isSeen && glm::dot(normal, forward) < 0;
        const bool casts = face.castsShadow && colour.a >= 1 && glm::dot(normal, sun) > 0;
        if (!facesCamera && !casts) continue;

        const auto first = static_cast<std::uint32_t>(batch.vertices.size());
        MeshVertex vertex{{}, MeshVertex::PackNormal(face.glows ? Vec3(0) : glm::normalize(normal)), Gl::Pack(colour)};
        float top = 0;
        for (const Vec3& corner : surface.CornersOf(face)) {
            vertex.position = placements[bone] * Vec4(corner, 1);
            top = std::max(top, vertex.position.y);
            batch.vertices.push_back(vertex);
        }
        // Both lists index the same corners, so a face that is seen and also casts is stored once.
        if (facesCamera) AddFan(colour.a < 1 ? batch.translucent : batch.solid, first, face.cornerCount);
        if (casts && top > GroundLevel) AddFan(batch.casters, first, face.cornerCount);
    }
    const auto solidCount = static_cast<std::uint32_t>(batch.solid.size()) - firstSolid;
    if (solidCount > 0) {
        // The whole mesh is ordered by the depth of its first placement's origin.
        batch.parts.push_back({glm::dot(Vec3(placements[0][3]) - view.position, forward), firstSolid, solidCount});
    }
}

void DrawList::Batch::SortSolid() {
    // Nearest first, and in the order of adding where depths are equal: 12, 5, 9 becomes 5, 9, 12.
    std::ranges::stable_sort(parts, {}, &Part::depth);
    sorted.clear();
    for (const Part& part : parts) {
        sorted.insert(sorted.end(), solid.begin() + part.firstIndex, solid.begin() + part.firstIndex + part.indexCount);
    }
    // The parts still refer to the old order, so sort once, after everything has been added.
    solid.swap(sorted);
}

void DrawList::AddSprite(Sprite& sprite, Quad quad) {
    // Half the size of the box around the quad: right (1, 0, 1) and up (0, 2, 0) reach (1, 2, 1).
    const Vec3 reach = glm::abs(quad.right) + glm::abs(quad.up);
    const Bounds bounds{quad.centre - reach, quad.centre + reach};
    if (quad.colour.a <= 0 || quad.fill <= 0 || !IsInClipSpace(bounds.Transformed(viewMatrix))) return;
    // Both the extent and the quad's axes are halves, so the factors of two cancel: with an extent
    // of 30 on 960 pixels, an axis of length 3 means 96 pixels across.
    const float pixelsPerHalfUnit = static_cast<float>(pixels.y) / view.extent.y;
    // Asked for only after the tests above, because a CameraPicture may film its whole scene here.
    quad.texture = &sprite.TextureFor(Vec2(glm::length(quad.right), glm::length(quad.up)) * pixelsPerHalfUnit);
    quads.push_back(quad);
}

} // namespace Engine
