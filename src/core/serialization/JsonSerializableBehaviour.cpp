/*
 * Exports the JSON state of the components on one object and loads it back. `ToJson` wraps the
 * text of each `IJsonEngineComponent` with its id, and `FromJson` hands each piece of data to the
 * component with the same id. The id is the only link between the two, so the order of the list
 * doesn't matter.
 */
#include "core/serialization/JsonSerializableBehaviour.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/content/Node.h"

namespace Core {

std::string JsonSerializableBehaviour::ToJson() const {
    Json list = Json::array();
    for (const auto& component : Object().GetAll<IJsonEngineComponent>()) {
        // The component's text is parsed before it is nested, so that `data` holds a JSON value
        // and not one long quoted string. Text that isn't valid JSON throws here, and the whole
        // export fails.
        list.push_back({{"id", component->Id()}, {"data", Json::parse(component->ToJson())}});
    }
    return list.dump(2);
}

void JsonSerializableBehaviour::FromJson(std::string_view json) {
    const Json list = Json::parse(json);
    const auto components = Object().GetAll<IJsonEngineComponent>();
    for (const Node& element : Node(list, Object().Name()).Elements()) {
        const std::string id = element["id"].AsString();
        // The first match wins, so ids must be unique on the object: with two components called
        // "a", both "a" entries would go to the first.
        const auto found = std::ranges::find(components, id, &IJsonEngineComponent::Id);
        if (found != components.end()) {
            (*found)->FromJson(element["data"].Raw().dump());
        } else {
            // An unknown id is logged and passed over, and the entries after it are still loaded.
            // Components that the list doesn't mention keep their state.
            Log::Error("{} – отсутствует компонент {}", Object().Name(), id);
        }
    }
}

void JsonSerializableBehaviour::Print() const {
    Log::Info("{}", ToJson());
}

} // namespace Core
