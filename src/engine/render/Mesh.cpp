/*
 * Turns shapes and nested pieces into flat lists of faces on demand. GetSurface builds each level
 * of detail once and keeps it; for a mesh of pieces, AppendTo walks down the tree, multiplying
 * placements, and passes each shape's faces to Surface::Add. The caches fill inside const methods
 * without a lock, so threads must not share a mesh unsynchronised.
 */
#include "engine/render/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/Fields.h"
#include "engine/render/MeshBuffers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shape.h"

namespace Engine {

namespace {

// Finds or appends the bone. The bone at index 0 gets number 1, as 0 means the object itself, so a
// byte leaves room for 255 bones.
std::uint8_t BoneNumber(Surface& surface, const std::string& bone) {
    if (bone.empty()) return 0;
    const auto index = std::ranges::find(surface.bones, bone) - surface.bones.begin();
    if (index == std::ssize(surface.bones)) surface.bones.push_back(bone);
    return static_cast<std::uint8_t>(index + 1);
}

} // namespace

void Surface::Add(std::span<const Vec3> polygon, Face style) {
    const std::size_t first = corners.size();
    // Compares squared distance, so corners less than 0.00001 apart count as one.
    const auto coincide = [](Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < 1e-10f; };
    for (const Vec3& corner : polygon) {
        if (corners.size() == first || !coincide(corner, corners.back())) corners.push_back(corner);
    }
    if (corners.size() > first + 1 && coincide(corners.back(), corners[first])) corners.pop_back();

    // The cross products of a triangle fan add up to a vector along the normal, twice the
    // polygon's area in length. Unlike a single cross product, the sum works even if the first
    // three corners lie in line.
    Vec3 area(0);
    for (std::size_t i = first + 2; i < corners.size(); ++i) {
        area += glm::cross(corners[i - 1] - corners[first], corners[i] - corners[first]);
    }
    // Also catches polygons with fewer than three distinct corners, whose sum is zero. Their
    // corners are taken out again.
    if (glm::length(area) < 1e-6f) return corners.resize(first);

    style.firstCorner = static_cast<std::uint32_t>(first);
    style.cornerCount = static_cast<std::uint8_t>(corners.size() - first);
    style.normal = glm::normalize(area);
    faces.push_back(style);
    // Grows only for faces that are kept, so it can have fewer entries than there are bones.
    // Skipped bones get empty boxes.
    if (boneBounds.size() <= style.bone) boneBounds.resize(style.bone + 1);
    for (const Vec3& corner : CornersOf(style)) {
        bounds.Include(corner);
        boneBounds[style.bone].Include(corner);
    }
}

Mesh::Mesh() = default;
Mesh::Mesh(const Shape& shape) : shape(std::make_unique<Shape>(shape)) {}
Mesh::Mesh(std::vector<Piece> pieces) : pieces(std::move(pieces)) {}
Mesh::~Mesh() = default;

void Mesh::Read(Record& record) {
    if (record.Whole().Has("shape")) {
        shape = std::make_unique<Shape>(record);
        return;
    }
    const Node source = record.Require("of");
    const auto model = source.As<std::shared_ptr<Template>>();
    const auto renderer = model ? model->Root().Get<MeshRenderer>() : nullptr;
    if (!renderer || !renderer->mesh) source.Fail("has no shapes");
    pieces = {{renderer->mesh}};
}

const Surface& Mesh::GetSurface(Detail detail) const {
    std::unique_ptr<Surface>& surface = surfaces[static_cast<std::size_t>(detail)];
    if (surface) return *surface;
    // Stored only when finished, so an exception leaves no half-made surface in the cache.
    auto made = std::make_unique<Surface>(shape ? shape->MakeSurface(detail) : Surface());
    if (!shape) {
        // Numbered as in the full carving, so that one list of bone placements serves both.
        if (detail != Detail::Full) made->bones = GetSurface().bones;
        AppendTo(*made, Mat4(1), {}, detail);
    }
    made->corners.shrink_to_fit();
    made->faces.shrink_to_fit();
    surface = std::move(made);
    return *surface;
}

const MeshBuffers& Mesh::Buffers() const {
    if (!buffers) buffers = std::make_unique<MeshBuffers>(GetSurface());
    return *buffers;
}

void Mesh::AppendTo(Surface& whole, const Mat4& placement, const std::string& bone, Detail detail) const {
    if (bone.ends_with(".*")) {
        // Drops just the star: "arm.*" leaves "arm.", which becomes "arm.R" and "arm.L". The
        // mirroring applies after the placement, so a corner placed at x = 2 lands at x = -2.
        const std::string stem = bone.substr(0, bone.size() - 1);
        AppendTo(whole, placement, stem + "R", detail);
        AppendTo(whole, glm::scale(Mat4(1), Vec3(-1, 1, 1)) * placement, stem + "L", detail);
        return;
    }
    for (const Piece& piece : pieces) {
        // A bone handed down from above wins over the piece's own.
        piece.mesh->AppendTo(whole, placement * piece.placement, bone.empty() ? piece.bone : bone, detail);
    }
    if (!shape) return;

    const Surface& own = GetSurface(detail);
    const bool isMirrored = glm::determinant(glm::mat3(placement)) < 0;
    const std::uint8_t boneNumber = BoneNumber(whole, bone);
    std::vector<Vec3> polygon;
    for (Face face : own.faces) {
        polygon.clear();
        for (const Vec3& corner : own.CornersOf(face)) polygon.emplace_back(placement * Vec4(corner, 1));
        // Mirroring reverses the winding, and Add would derive a normal pointing the wrong way.
        // Keeping the first corner, a b c d becomes a d c b.
        if (isMirrored) std::reverse(polygon.begin() + 1, polygon.end());
        face.bone = boneNumber;
        whole.Add(polygon, face);
    }
}

void Material::Describe(Fields& fields) {
    fields.Optional("tint", tint);
}

} // namespace Engine
