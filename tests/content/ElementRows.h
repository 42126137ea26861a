/*
 * Reads the UI manager's element table straight from the interface file and joins each entry with
 * the template it names, for tests that check the table as a whole. Rows keep the order of the
 * file, which matters to callers that compare places. Content must be available before the call.
 */
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/content/Content.h"
#include "presentation/ui/UIElement.h"

namespace Testing {

/// A row of the UI manager's table, with its template.
struct ElementRow {
    std::string name;
    std::string canvas;
    // Not owned; it points into the loaded template.
    const Engine::SceneObject* root;
    Project::UiElementType type;
};

inline std::vector<ElementRow> ElementRows() {
    using namespace Project;
    const auto file = Use<Content>().MainFolder() / "app/Interface.json";
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    const Json table = Content::Parse(file, text.str())["assets"]["Interface"]["UiManager"]["elementInfos"];

    std::vector<ElementRow> rows;
    for (const Json& info : table) {
        const std::string name = info["element"];
        const SceneObject& root = Load<Template>(name)->Root();
        // An entry without a scalerType counts as "ExpandedSafe". The type comes from the
        // template's root, which therefore needs a UIElement.
        rows.push_back({name, info.value("scalerType", "ExpandedSafe"), &root, root.Get<UIElement>()->ElementType()});
    }
    return rows;
}

} // namespace Testing
