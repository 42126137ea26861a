#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/App.h"
#include "app/Game.h"
#include "app/cycle/GameCycleController.h"
#include "app/cycle/TechScreenMode.h"
#include "app/saves/SaveStates.h"
#include "app/session/SessionController.h"
#include "core/states/SequenceSSM.h"
#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "game/GameTest.h"
#include "presentation/ui/UiManager.h"
#include "world/money/GemsController.h"

namespace Testing {

/// Stands in for the tech-message screen, and remembers what it was last asked to say.
class TechScreenSpy final : public Project::UIElement {
public:
    Project::UiElementType ElementType() const override { return Project::UiElementType::TechMessageScreen; }
    std::optional<Project::TechScreenMode> mode;

private:
    void OnShow(const Project::Context& context, Project::TransitionMode) override {
        mode = context.Require<Project::TechScreenMode>();
    }
};

/// The whole game without its screens, for tests of sessions and saves.
class SessionTest : public GameTest {
protected:
    void Launch(const std::function<void()>& prepare = {}) {
        GameTest::Launch([&] {
            using namespace Project;
            Use<Types>().Add<TechScreenSpy>();
            Use<Content>().AddText("Spy.json", R"({ "TechScreenSpy": {} })");
            const Json table = Json::parse(R"({ "elementInfos": [{ "element": "Spy" }] })");
            Node node(table, "test");
            node.partial = true;
            Fields::Of(*Load<Template>("GameScene")->Root().GetInChildren<UiManager>()).Read(node);
            if (prepare) prepare();
        });
    }

    static Project::GameCycleController& Cycle() { return Project::App::GameCycleController(); }
    static int SessionsCount() { return Project::Game::SessionController().SessionsCount(); }
    static int Gems() { return Project::Game::GemsController().GemsLeft(); }

    static std::optional<Project::TechScreenMode> TechScreen() {
        const auto spy = Engine::FindInScene<TechScreenSpy>();
        return spy ? spy->mode : std::nullopt;
    }

    /// Whether or not saving is forbidden. False if it failed.
    static bool Autosave(bool toCloud = false) {
        using namespace Project;
        return SequenceSSM::CreateAndRun({State<CreateAutoSaveState>(toCloud, true)})->IsCompleted();
    }

    std::filesystem::path SaveFile(const std::string& name) const { return options.launch.dataFolder / "Saves" / name; }

    /// The codes of the errors that analytics has been told of since this was last asked.
    std::string TakeErrorCodes() {
        std::string codes;
        for (const std::string& event : TakeDesignEvents()) {
            if (event.starts_with("Error:")) codes += (codes.empty() ? "" : " ") + event.substr(6);
        }
        return codes;
    }
};

} // namespace Testing
