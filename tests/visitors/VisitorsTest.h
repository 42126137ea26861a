#pragma once

#include "core/CoreTest.h"
#include "engine/content/Cloning.h"
#include "visitors/Register.h"

namespace Testing {

/// The framework with the visitors' types and the game's content, and no game running.
class VisitorsTest : public CoreTest {
protected:
    VisitorsTest() {
        Project::RegisterVisitors(Types());
        AddGameContent();
    }

    static Engine::Handle<Engine::SceneObject> Make(const std::string& id) {
        return Engine::Instantiate(Engine::TemplateRef{id});
    }
};

MATCHER_P(IsAt, expected, "") {
    *result_listener << "at " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) < 0.01f;
}

} // namespace Testing
