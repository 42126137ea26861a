/*
 * Launches the game, lets the content system check all its assets, and then looks for assets that
 * nothing uses. An asset is reported only if no other content refers to it and the code has no way
 * to find it either, which is judged by searching the text of the sources.
 */
#include <fstream>
#include <set>
#include <sstream>

#include "engine/content/Content.h"
#include "game/GameTest.h"

namespace Engine {
namespace {

using AssetsTest = Testing::GameTest;

std::string AllSources() {
    std::ostringstream sources;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Testing::SourceFolder() / "src")) {
        if (file.is_regular_file()) sources << std::ifstream(file.path()).rdbuf();
    }
    return sources.str();
}

TEST_F(AssetsTest, EveryAssetLoadsAndNoneIsMissingOrUnused) {
    Launch();
    EXPECT_THAT(Use<Content>().CheckAll(), testing::IsEmpty());

    const std::string sources = AllSources();
    const auto unreferenced = Use<Content>().Unreferenced();
    // Ready for a developer to place in a scene or the element table.
    const std::set<std::string> spares{"TechPanel", "TwoPageStore"};
    std::string unused;
    for (const auto& asset : Use<Content>().List()) {
        // The quotes are part of the search, so "Panel" is not taken as used just because the code
        // has "TechPanel". An id that the code puts together at run time is not found this way and
        // needs a label or a reference.
        const bool codeFindsIt = !asset.labels.empty() || asset.type == "LocalizationSource" ||
                                 sources.find('"' + asset.id + '"') != std::string::npos;
        if (!codeFindsIt && !spares.contains(asset.id) && std::ranges::count(unreferenced, asset.id))
            unused += asset.id + " ";
    }
    EXPECT_EQ(unused, "");
}

} // namespace
} // namespace Engine
