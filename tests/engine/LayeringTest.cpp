/*
 * Reads the include lines under src/ as text and holds them to a layering: AllIncludes gathers
 * them, one test compares the floors of both ends, and the other keeps platform headers inside
 * engine. Nothing is compiled, so an include in an inactive #if block counts too, while one that
 * is indented does not.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <map>

#include "support/Folders.h"

namespace {

namespace fs = std::filesystem;

struct Include {
    /// From src/.
    fs::path file;
    std::string header;
    bool isLibrary;

    // A file directly in src/ has no folder, so its own name stands for the room, as main.cpp does
    // among the floors.
    std::string Room() const { return *file.begin(); }
    std::string ToString() const { return file.string() + " includes " + header; }
};

std::vector<Include> AllIncludes() {
    const fs::path sources = Testing::SourceFolder() / "src";
    std::vector<Include> includes;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        if (entry.path().extension() != ".h" && entry.path().extension() != ".cpp") continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            if (!line.starts_with("#include \"") && !line.starts_with("#include <")) continue;
            const std::size_t start = line.find_first_of("<\"") + 1;
            const std::string header = line.substr(start, line.find_first_of(">\"", start) - start);
            includes.push_back({entry.path().lexically_relative(sources), header, line[start - 1] == '<'});
        }
    }
    return includes;
}

TEST(Layering, IncludesPointOneWay) {
    const std::map<std::string, int> floors{{"engine", 0},   {"core", 1},         {"app", 2},     {"world", 2},
                                            {"visitors", 2}, {"presentation", 2}, {"screens", 3}, {"main.cpp", 4}};
    const auto includes = AllIncludes();
    ASSERT_FALSE(includes.empty());
    for (const Include& include : includes) {
        // Normalising first makes core/../engine/X.h count as engine, not core.
        const auto target = floors.find(*fs::path(include.header).lexically_normal().begin());
        if (target == floors.end()) {
            EXPECT_TRUE(include.isLibrary) << include.ToString() << ", which is not a path from src/";
        } else {
            // Equal floors may include each other, so world may use app; a room without a floor
            // makes at() throw.
            EXPECT_LE(target->second, floors.at(include.Room())) << include.ToString();
        }
    }
}

TEST(Layering, OnlyTheEngineKnowsThePlatformLibraries) {
    for (const Include& include : AllIncludes()) {
        if (include.Room() == "engine") continue;
        for (const auto* library : {"SDL", "GL", "EGL", "ft2build", "freetype", "Recast", "recast", "Detour", "curl",
                                    "alsa", "openssl", "engine/render/Gl.h"}) {
            // A prefix is enough, so SDL also covers headers in a folder such as SDL2/.
            EXPECT_FALSE(include.header.starts_with(library)) << include.ToString();
        }
    }
}

} // namespace
