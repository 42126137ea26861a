// Draws templates and sprites into a PNG, with the game's camera and light. See docs/art.md and docs/interface.md.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "InterfacePicture.h"
#include "app/Register.h"
#include "core/Register.h"
#include "engine/Register.h"
#include "engine/content/Content.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "presentation/Register.h"
#include "screens/Register.h"
#include "visitors/Register.h"
#include "world/Register.h"

namespace {

using namespace Engine;

// What the command line can set. An option that isn't given keeps the default here; 0 columns, 0
// zoom and an empty size or focus mean that the choice is left to the program.
struct Options {
    std::vector<std::string> subjects;
    std::string output = "preview.png";
    std::string size;
    int columns = 0;
    std::string state;
    float moment = 0;
    int frames = 1;
    std::vector<float> turns{0};
    float pitch = 40;
    std::vector<float> focus;
    float zoom = 0;
    std::string ground = "grass";
    InterfaceOptions interface;
};

/// One cell of the sheet.
struct Shot {
    std::string id;
    std::string state;
    float moment;
    float turn;
};

// Ties each option to a field, which parsing then fills in, so `options` has to live until the
// parsing is over.
void Declare(CLI::App& program, Options& options) {
    program.add_option("subjects", options.subjects, "Templates or sprites: Id, Id:State, or a template as JSON")
        ->required();
    program.add_option("-o,--output", options.output, "The PNG to write");
    program.add_option("-s,--size", options.size, "Of each picture, as WxH");
    program.add_option("-c,--columns", options.columns, "Pictures in a row");
    program.add_option("--state", options.state, "What the animators play");
    program.add_option("--moment", options.moment, "How far into the state, from 0 to 1");
    program.add_option("--frames", options.frames, "Pictures through the state")->check(CLI::PositiveNumber);
    // A list takes one argument, split at its commas. Without the ban on extra arguments, `--turn
    // 180,270 Id` would try to read the subject as another angle.
    program.add_option("--turn", options.turns, "Degrees, a picture for each: 180,270")
        ->delimiter(',')
        ->allow_extra_args(false);
    program.add_option("--pitch", options.pitch, "How far the camera looks down");
    program.add_option("-f,--focus", options.focus, "The point in the middle: x,z or x,y,z")
        ->delimiter(',')
        ->allow_extra_args(false);
    program.add_option("-z,--zoom", options.zoom, "Half the view's height; the game starts at 30. Default: fit");
    program.add_option("--ground", options.ground, "The floor's colour, or none");
    program.add_option("--language", options.interface.language, "Of an interface's texts: English or Russian");
    program.add_option("--show", options.interface.show, "Objects of an interface to switch on: Done,Page/Tip")
        ->delimiter(',')
        ->allow_extra_args(false);
    program.add_option("--hide", options.interface.hide, "And to switch off")->delimiter(',')->allow_extra_args(false);
}

void LoadGame() {
    auto& types = Use<Types>();
    RegisterEngine(types);
    Core::RegisterCore(types);
    Project::RegisterApp(types);
    Project::RegisterWorld(types);
    Project::RegisterVisitors(types);
    Project::RegisterPresentation(types);
    Project::RegisterScreens(types);
    for (const char* folder : {CONTENT_FOLDER, GENERATED_FOLDER}) {
        if (std::filesystem::exists(folder)) Use<Content>().AddFolder(folder);
    }
}

std::vector<Shot> PlanShots(const Options& options) {
    std::vector<Shot> shots;
    for (const std::string& subject : options.subjects) {
        // In JSON the search starts at the last brace, so that the colons inside don't count:
        // `{"a":1}:Walk` is split before Walk.
        const std::size_t colon = subject.find(':', subject.starts_with('{') ? subject.rfind('}') : 0);
        std::string id = subject.substr(0, colon);
        if (id.starts_with('{')) {
            // The text is stored as content under a made-up id, so that it loads like any other
            // template. The number comes from the shots planned so far: after one subject with 4
            // frames it is Argument5. Each subject adds at least one shot, so these numbers don't
            // repeat.
            const std::string json = std::exchange(id, fmt::format("Argument{}", shots.size() + 1));
            Use<Content>().AddText(id + ".json", json);
        }
        const std::string state = colon == subject.npos ? options.state : subject.substr(colon + 1);
        for (const float turn : options.turns) {
            for (int frame = 0; frame < options.frames; ++frame) {
                // With 4 frames from 0 the moments are 0, 0.25, 0.5 and 0.75. The end is left out,
                // so a looping state doesn't show its first pose twice.
                const float moment = options.moment + static_cast<float>(frame) / static_cast<float>(options.frames);
                shots.push_back({id, state, moment, turn});
            }
        }
    }
    return shots;
}

Picture Take(const Shot& shot, const Options& options, glm::ivec2 size) {
    // A sprite is scaled to fit the cell and keeps its proportions: 200x100 in a cell of 300x300
    // has room for 1.5 and 3, so it becomes 300x150.
    if (const auto sprite = std::dynamic_pointer_cast<StillSprite>(LoadAsset(shot.id))) {
        const Vec2 room = Vec2(size) / sprite->Size();
        return sprite->Rasterize(sprite->Size() * std::min(room.x, room.y));
    }
    if (IsInterface(shot.id)) return DrawInterface(shot.id, options.interface, size);
    // Anything else is treated as a model and described in JSON, as a content file would describe
    // it.
    Json json{{"type", "ModelSprite"}, {"model", shot.id},  {"size", {size.x, size.y}}, {"state", shot.state},
              {"moment", shot.moment}, {"turn", shot.turn}, {"pitch", options.pitch}};
    const std::vector<float>& focus = options.focus;
    // Two numbers are x and z on the ground: 3,5 becomes 3,0,5.
    if (!focus.empty()) json["focus"] = focus.size() == 2 ? std::vector{focus[0], 0.f, focus[1]} : focus;
    if (options.zoom > 0) json["zoom"] = options.zoom;
    if (options.ground != "none") json["ground"] = options.ground;
    return std::static_pointer_cast<StillSprite>(Use<Content>().Make(Node(json, "the options")))->Rasterize(size);
}

void Preview(const Options& options) {
    const Window window(Window::Kind::Offscreen, {16, 16});
    VirtualClock clock;
    Runtime runtime(clock, 1);
    LoadGame();

    // Planning has to follow the loading and precede the first lookup, because it adds the JSON
    // subjects to the content.
    const std::vector<Shot> shots = PlanShots(options);
    const int count = static_cast<int>(shots.size());
    const int squarish = static_cast<int>(std::ceil(std::sqrt(count)));
    // Frames get a row for each turn, as they are planned innermost. Otherwise the sheet is about
    // square: 5 shots make 3 columns.
    const int columns = options.columns > 0 ? options.columns : options.frames > 1 ? options.frames : squarish;
    // The first shot sets the cell for the whole sheet. Without an interface there, 4 columns give
    // squares of 375, and a single column stops at 1000.
    const auto usualCell = IsInterface(shots[0].id) ? glm::ivec2(540, 960) : glm::ivec2(std::min(1500 / columns, 1000));
    const auto cell = options.size.empty() ? usualCell : Window::ParseSize(options.size);
    if (!cell) throw std::runtime_error("A size looks like 540x960");

    // The division rounds up, so that 5 shots in 3 columns get 2 rows.
    Picture sheet{*cell * glm::ivec2(columns, (count + columns - 1) / columns)};
    // An opaque background, which stays visible around smaller pictures and in the unused cells of
    // the last row.
    for (int i = 0; i < sheet.size.x * sheet.size.y; ++i) sheet.pixels.insert(sheet.pixels.end(), {241, 226, 194, 255});
    for (int i = 0; i < count; ++i) {
        // The reference is to the renderer's own counters, cleared for this shot, so after `Take`
        // it holds what the shot drew.
        Renderer::Statistics& statistics = Use<Renderer>().statistics = {};
        const Picture picture = Take(shots[i], options, *cell);
        // Shot 4 in 3 columns goes to column 1 of row 1, and half the leftover space centres a
        // picture smaller than its cell.
        sheet.Blend(picture, *cell * glm::ivec2(i % columns, i / columns) + (*cell - picture.size) / 2);
        if (count == 1) fmt::print("{} triangles in {} draw calls\n", statistics.triangles, statistics.drawCalls);
    }
    sheet.SavePng(options.output);
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App program("Draws templates and sprites into a PNG");
    Options options;
    Declare(program, options);
    // Returns from main by itself after a wrong argument or a request for help, so nothing is
    // drawn then.
    CLI11_PARSE(program, argc, argv);
    Preview(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
