/*
 * Loads each body template and looks up by name the bones that its animations move, then checks
 * the bones and faces of its skinned meshes. Horses are held against their own set of moves, and
 * all other bodies share one.
 */
#include <regex>

#include "engine/animation/AnimatorSet.h"
#include "engine/content/Content.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

using PeopleTest = Testing::EngineTest;

// A misspelt bone is no error when a body loads: the limb would just lie at its feet or never move.
TEST_F(PeopleTest, EveryBodyHasTheBonesThatItsMeshesAndMovesName) {
    AddGameContent();
    int bodies = 0;
    for (const std::string& id : Use<Content>().IdsOfType("Template")) {
        // The whole id has to match: "GuestBody12" is checked, "GuestBody" and "GuestBody12Hat"
        // are not.
        if (!std::regex_match(id, std::regex(R"((Guest|Rider|Gladiator|Coach|Horse)Body\d+)"))) continue;
        SCOPED_TRACE(id);
        ++bodies;
        SceneObject& body = Load<Template>(id)->Root();
        for (const std::string& bone :
             Load<AnimatorSet>(id.starts_with("Horse") ? "HorseMoves" : "PersonMoves")->bones) {
            EXPECT_TRUE(body.Find(bone)) << bone;
        }
        for (const auto& skin : body.GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
            for (const auto& bone : skin->Bones()) EXPECT_TRUE(bone);
            for (const Face& face : skin->mesh->GetSurface().faces) ASSERT_NE(face.bone, 0);
        }
    }
    // Fails if a renaming leaves the pattern with nothing to match.
    EXPECT_GT(bodies, 0);
}

} // namespace
