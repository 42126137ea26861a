/*
 * Builds meshes from JSON shape descriptions and checks the resulting surfaces by their volume,
 * bounds, face counts and colours. Most expected numbers are worked out by geometry, so a
 * generator may change its faces freely as long as the solid stays the same. Later tests go beyond
 * single shapes: which child objects are merged into their parent's mesh, and how skinned parts
 * move with the bones they are bound to.
 */
#include <fmt/format.h>

#include "engine/content/Asset.h"
#include "engine/content/Node.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class MeshTest : public Testing::EngineTest {
protected:
    // Returns a reference into the mesh rather than a copy, so the mesh must stay alive after the
    // temporary handles in this expression are gone.
    const Surface& SurfaceOf(std::string_view json, Detail detail = Detail::Full) {
        return Build(json)->GetInChildren<MeshRenderer>()->mesh->GetSurface(detail);
    }
};

/// Right only for a closed surface whose faces all point outwards. Measured from an odd place, so that no face drops
/// out.
float VolumeOf(const Surface& surface, Vec3 origin = {-3.1f, -2.3f, -1.7f}) {
    // Each face is cut into a fan of triangles around its first corner, and each triangle adds the
    // signed volume of the tetrahedron it forms with the origin. Triangles seen from behind count
    // as negative, so on a closed surface the parts outside the solid cancel out. A face turned
    // inwards would subtract its share and show up as a wrong total.
    float volume = 0;
    for (const Face& face : surface.faces) {
        const auto corners = surface.CornersOf(face);
        for (std::size_t i = 2; i < corners.size(); ++i) {
            volume += glm::dot(corners[0] - origin, glm::cross(corners[i - 1] - origin, corners[i] - origin)) / 6;
        }
    }
    return volume;
}

// Compares corners by distance, so the error along all three axes together must stay under 0.01.
void ExpectBounds(const Bounds& bounds, Vec3 min, Vec3 max) {
    EXPECT_LT(glm::distance(bounds.min, min), 0.01f);
    EXPECT_LT(glm::distance(bounds.max, max), 0.01f);
}

TEST_F(MeshTest, ShapesAreClosedSolidsOfTheirSizeEvenWhenMirrored) {
    constexpr float Pi = glm::pi<float>();
    // Each entry pairs the inside of a "shape" object with its exact volume. With a bevel of 1 a
    // box of size 2 shrinks to an octahedron of volume 4/3. The box from [1, 0, 0] to [4, 4, 0] is
    // 5 long and 2 by 2 across, hence 20. The lathe is a cylinder of 8 Pi less a bore of radius 1
    // and depth 1, hence 7 Pi. The polygon is a 4 by 4 square less a notch of 6, so 10 times 2;
    // its second entry lists the points the other way round, which must not turn the solid inside
    // out.
    const std::pair<const char*, float> shapes[] = {
        {R"("box", "size": [2, 3, 4])", 24},
        {R"("box", "size": 2, "bevel": 1)", 4.f / 3},
        {R"("box", "size": 2, "from": [1, 0, 0], "to": [4, 4, 0])", 20},
        {R"("prism", "size": [2, 3, 4])", 12},
        {R"("wedge", "size": [2, 3, 4])", 12},
        {R"("cylinder", "radius": 1, "height": 2, "sides": 64)", 2 * Pi},
        {R"("cylinder", "radius": 1, "height": 2, "sides": 64, "arc": 270)", 1.5f * Pi},
        {R"("cone", "radius": 1, "height": 3, "sides": 64)", Pi},
        {R"("sphere", "radius": 1, "sides": 64, "jitter": 0.002)", 4 * Pi / 3},
        {R"("dome", "radius": 1, "sides": 64)", 2 * Pi / 3},
        {R"("ring", "radius": 2, "thickness": 1, "sides": 64, "arc": 180)", 1.5f * Pi},
        {R"("torus", "radius": 2, "thickness": 1, "sides": 64, "rings": 64)", Pi * Pi},
        {R"("lathe", "sides": 64, "profile": [[2, 0], [2, 2], [1, 2], [1, 1]])", 7 * Pi},
        {R"("polygon", "points": [[0, 0], [4, 0], [4, 4], [2, 1], [0, 4]], "height": 2)", 20},
        {R"("polygon", "points": [[0, 4], [2, 1], [4, 4], [4, 0], [0, 0]], "depth": 2)", 20},
    };
    for (const auto& [shape, volume] : shapes) {
        // The opening quote of the shape's name is part of the table entry, so the text drops in
        // straight after "shape": and brings its own fields along. Doubled braces are how fmt
        // writes a single one.
        const auto json = fmt::format(
            R"({{ "children": [ {{ "shape": {}, "colour": "#FFFFFF", "repeat": {{ "mirror": "x" }} }} ] }})", shape);
        // The mirrored copy doubles the volume. If mirroring left the faces wound the wrong way,
        // the copy would count as negative and the sum would fall to about zero. The tolerance is
        // 1% of the doubled volume, which leaves room for round shapes being approximated by 64
        // sides.
        EXPECT_NEAR(VolumeOf(SurfaceOf(json)), 2 * volume, volume / 50) << shape;
    }
}

TEST_F(MeshTest, ACoarseCarvingIsAClosedSolidOfTheSameOutlineWithFewerFaces) {
    // Full and coarse face counts. A cylinder of 8 sides has 8 + 2 faces and its coarse form 6 +
    // 2; the lathe goes from 3 bands of 10 plus 2 ends to 3 bands of 8 plus 2. The plain box and
    // the four-sided cylinder keep their 6 faces.
    const std::tuple<const char*, std::size_t, std::size_t> shapes[] = {
        {R"("box", "size": [2, 3, 4], "bevel": 0.5, "colour": "#FFFFFF")", 26, 10},
        {R"("box", "size": [2, 3, 4], "colour": "#FFFFFF")", 6, 6},
        {R"("cylinder", "size": [2, 3, 4], "sides": 8, "colour": "#FFFFFF")", 10, 8},
        {R"("cylinder", "size": [2, 3, 4], "sides": 5, "arc": 180, "colour": "#FFFFFF")", 11, 10},
        {R"("cylinder", "size": [2, 3, 4], "sides": 4, "colour": "#FFFFFF")", 6, 6},
        {R"("lathe", "sides": 10, "profile": [[2, 0], [2, 2], [1, 2], [1, 1]], "colour": "#FFFFFF")", 32, 26},
        // Stripes would change their pattern.
        {R"("cylinder", "size": [2, 3, 4], "sides": 8, "colour": ["#FFFFFF", "#000000"])", 10, 10},
    };
    for (const auto& [shape, fullFaces, coarseFaces] : shapes) {
        const auto json = fmt::format(R"({{ "shape": {} }})", shape);
        const Surface &full = SurfaceOf(json), &coarse = SurfaceOf(json, Detail::Coarse);
        EXPECT_EQ(full.faces.size(), fullFaces) << shape;
        EXPECT_EQ(coarse.faces.size(), coarseFaces) << shape;
        // The volume of a closed surface does not depend on where it is measured from, while a
        // missing face would generally make the two results differ. This tests for holes without
        // needing to know the coarse volume.
        EXPECT_NEAR(VolumeOf(coarse), VolumeOf(coarse, {5, 7, -9}), 0.01f) << shape;
        EXPECT_LT(glm::distance(coarse.bounds.Size(), full.bounds.Size()), 0.5f) << shape;
    }

    // The same placements serve both, so their bones are numbered alike.
    const auto rig = Build(R"({ "children": [ { "name": "leg.R" }, { "name": "leg.L" }, { "name": "head" },
        { "SkinnedMeshRenderer": {}, "children": [
            { "bone": "head", "shape": "box", "bevel": 0.2, "colour": "#FFFFFF" },
            { "bone": "leg.*", "shape": "cylinder", "at": [0, -3, 0], "sides": 8, "colour": "#FFFFFF" } ] } ] })");
    const Mesh& mesh = *rig->GetInChildren<SkinnedMeshRenderer>()->mesh;
    const Surface& coarse = mesh.GetSurface(Detail::Coarse);
    EXPECT_EQ(coarse.bones, mesh.GetSurface().bones);
    for (const Face& face : coarse.faces) {
        // Bone numbers in faces start at 1, hence the subtraction. A face numbered 0 would wrap
        // round to a huge index and make at() throw.
        const std::string& bone = coarse.bones.at(face.bone - 1);
        EXPECT_EQ(coarse.CornersOf(face)[0].y >= 0, bone == "head") << bone;
    }
}

TEST_F(MeshTest, PavingFillsItsSlabWithTilesOfDifferentShades) {
    const Surface& surface = SurfaceOf(R"({ "shape": "paving", "size": [8, 0, 4], "gap": 0, "colour": "#808080" })");
    // The lowest and highest y are equal, so the surface is flat and has no sides. With no gap the
    // tiles reach the full 8 by 4.
    ExpectBounds(surface.bounds, {-4, 0.015f, -2}, {4, 0.015f, 2});
    // Asserted rather than expected, because the next line indexes the first two faces.
    ASSERT_EQ(surface.faces.size(), 4 + 5);
    EXPECT_NE(surface.faces[0].colour, surface.faces[1].colour);
}

TEST_F(MeshTest, FaultyShapesAreRefusedByField) {
    // The second text must occur in the error message, so that whoever wrote the content can find
    // the faulty field. The cases cover an unknown name, a missing field, one that does not belong
    // to the shape, values out of range and a bone without a shape.
    const std::pair<const char*, const char*> faults[] = {
        {R"({ "shape": "blob", "colour": "#FFFFFF" })", "unknown shape"},
        {R"({ "shape": "box" })", "colour"},
        {R"({ "shape": "box", "radius": 2, "colour": "#FFFFFF" })", "radius"},
        {R"({ "shape": "cone", "sides": 2, "colour": "#FFFFFF" })", "sides"},
        {R"({ "shape": "lathe", "profile": [[1, 0]], "colour": "#FFFFFF" })", "profile"},
        {R"({ "shape": "paving", "tile": 0, "colour": "#FFFFFF" })", "tiles"},
        {R"({ "bone": "head" })", "bone"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { Build(fault.first); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault.second)));
    }
}

TEST_F(MeshTest, OnlyWhatNothingCanReachIsMergedAndInstancesShareIt) {
    Define("Post", R"({ "children": [ { "shape": "box", "size": [1, 2, 1], "colour": "#FFFFFF" } ] })");
    // The posts that must stay separate stand 50 away, so merging one by mistake would stretch the
    // bounds checked below. They are kept apart by a name, by being inactive or by a
    // ParticleSystem.
    const auto fence = Build(R"({ "children": [
        { "use": "Post", "repeat": { "count": 3, "step": [2, 0, 0] } },
        { "use": "Post", "at": [0, 0, 5], "scale": 2, "BoxCollider": { "size": 1 } },
        { "at": [-50, 0, 0], "children": [ { "use": "Post", "name": "Gate" } ] },
        { "use": "Post", "at": [50, 0, 0], "active": false },
        { "use": "Post", "at": [50, 0, 0], "ParticleSystem": {} },
        { "at": [9, 9, 9] } ] })");

    const auto mesh = fence->Get<MeshRenderer>()->mesh;
    // Three posts 1 wide at x = 0, 2 and 4 reach 4.5. The post of scale 2 at z = 5 covers x from
    // -1 to 1, y up to 4 and z up to 6, so it is merged although it has a collider.
    ExpectBounds(mesh->GetSurface().bounds, {-1, 0, -0.5f}, {4.5f, 4, 6});
    // The three repeated posts are gone as objects. The one with the collider, the parent of
    // "Gate", the inactive one, the one with particles and the empty one remain.
    EXPECT_EQ(fence->Children().size(), 5);
    // One renderer on the fence itself, and one each for the gate, the inactive post and the post
    // with particles. The object with the collider has given its renderer up to the merged mesh.
    EXPECT_EQ(fence->GetAllInChildren<MeshRenderer>(Inactive::Include).size(), 4);
    EXPECT_EQ(fence->Find("Gate")->Get<MeshRenderer>()->mesh, Load<Template>("Post")->Root().Get<MeshRenderer>()->mesh);
}

TEST_F(MeshTest, SkinnedPartsFollowTheirBonesOrThoseTheyAreGiven) {
    constexpr auto Rig = R"({ "children": [
        { "name": "arm.R", "at": [2, 0, 0] }, { "name": "arm.L", "at": [-2, 0, 0] },
        { "SkinnedMeshRenderer": {}, "children": [
            { "bone": "arm.*", "shape": "box", "at": [1, 0, 0], "colour": "#FFFFFF" } ] } ] })";
    const auto body = Build(Rig), other = Build(Rig);
    const auto skin = body->GetInChildren<SkinnedMeshRenderer>();
    body->Find("arm.L")->SetLocalPosition({-2, 7, 0});
    // On arm.R the box spans x from 2.5 to 3.5. On arm.L it is mirrored to -3.5 to -2.5; without
    // mirroring the lowest x would be -1.5. Raising arm.L by 7 puts the top of its box at 8, while
    // the other still starts at 0.
    ExpectBounds(skin->Measure(Mat4(1)), {-3.5f, 0, -0.5f}, {3.5f, 8, 0.5f});

    other->SetPosition({0, 0, 10});
    // The skin now reads the bones of the second body, so its bounds move to z = 10 and lose the 7
    // by which the first body's arm was raised.
    skin->SetBones(other->GetInChildren<SkinnedMeshRenderer>()->Bones());
    ExpectBounds(skin->Measure(Mat4(1)), {-3.5f, 0, 9.5f}, {3.5f, 1, 10.5f});
}

} // namespace
