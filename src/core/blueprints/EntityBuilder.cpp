/*
 * Builds entities from blueprints, which are lists of prototype components with an optional
 * ancestor. `Read` fills the list from content, and `Lineage` follows the ancestors that
 * `AncestorBuilder` finds through the asset system. `CreateEntity` walks that chain from the
 * farthest ancestor down, while `GetComponent` walks it from the blueprint up. The JSON methods
 * deal with the blueprint's own components and leave its ancestors alone.
 */
#include "core/blueprints/EntityBuilder.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ranges>

#include "core/assets/AssetSystem.h"
#include "core/entities/CoreComponents.h"
#include "core/serialization/JsonSerializableBehaviour.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"

namespace Core {

// `alias` is read from the member because `value` has been moved from, so `component` must be
// declared before `alias`.
ComponentBuilder::ComponentBuilder(std::shared_ptr<Component> value)
    : component(std::move(value)), alias(component->GetTypeAlias()) {}

// Cloned so that entities don't share the prototype. Null for a read-only component, which
// `CreateEntity` then leaves out.
std::shared_ptr<Component> ComponentBuilder::CreateComponent() const {
    return Component::IsReadOnly(alias) ? nullptr : component->Clone();
}

bool ComponentBuilder::CheckIsJsonComponent() const {
    if (Component::IsJsonComponent(alias)) return true;
    Log::Error("Компонент {} не является json-сериализуемым", EnumName(alias));
    return false;
}

std::string ComponentBuilder::ToJson() const {
    if (!CheckIsJsonComponent()) return {};
    // A component with its own JSON form takes precedence over the general one made from its
    // fields. `FromJson` chooses the same way, so the two match.
    const auto* custom = dynamic_cast<const IJsonSerializable*>(component.get());
    return custom ? custom->ToJson() : Fields::Of(*component).ToJson();
}

void ComponentBuilder::FromJson(std::string_view json) {
    if (!CheckIsJsonComponent()) return;
    if (auto* custom = dynamic_cast<IJsonSerializable*>(component.get())) return custom->FromJson(json);
    const Json parsed = Json::parse(json);
    Node node(parsed, EnumName(alias));
    node.partial = true;
    Fields::Of(*component).Read(node);
}

std::shared_ptr<EntityBuilder> EntityBuilder::Find(std::string_view id) {
    return id.empty() ? nullptr : AssetSystem::GetObject<EntityBuilder>(id);
}

void EntityBuilder::Read(Record& record) {
    record.Take("ancestor", ancestor);
    // The ancestor is taken first, so the remaining names are component names. The loop runs over
    // a copy, which calls on the record can't disturb.
    for (const std::string& name : std::vector(record.Remaining())) {
        const Node node = record.Require(name);
        // An unparsable name becomes `None`, so it is refused by the same test as a type that is
        // no component.
        const auto* entry = Use<TypeRegistry>().Find(ParseEnum<TypeAlias>(name).value_or(TypeAlias::None));
        if (!entry || !entry->isComponent) node.Fail("unknown component");
        auto component = CastTo<Component>(entry->make());
        component->Read(node);
        componentBuilders.emplace_back(std::move(component));
    }
}

std::shared_ptr<EntityBuilder> EntityBuilder::AncestorBuilder() const {
    // The reference is weak, so a blueprint doesn't keep its ancestor alive, and one that has gone
    // is looked up again.
    if (ancestorBuilder.expired()) ancestorBuilder = Find(ancestor.id);
    return ancestorBuilder.lock();
}

// Nearest first, starting with this blueprint. If A names B and B names A, the third step meets A
// again and throws, where the loop would otherwise never end. The raw pointers rely on the asset
// system keeping the ancestors loaded.
std::vector<const EntityBuilder*> EntityBuilder::Lineage() const {
    std::vector<const EntityBuilder*> lineage;
    for (const EntityBuilder* level = this; level; level = level->AncestorBuilder().get()) {
        if (std::ranges::find(lineage, level) != lineage.end()) {
            throw ContentError(fmt::format("The blueprint \"{}\" is its own ancestor", level->Id()));
        }
        lineage.push_back(level);
    }
    return lineage;
}

EntityPtr EntityBuilder::CreateEntity() const {
    auto entity = std::make_shared<Entity>();
    const auto lineage = Lineage();
    // Farthest ancestor first, so a nearer level's component replaces an inherited one of the same
    // type. It is replaced whole: fields are not merged.
    for (const EntityBuilder* level : lineage | std::views::reverse) {
        for (const ComponentBuilder& builder : level->componentBuilders) {
            if (auto component = builder.CreateComponent()) entity->AddOrReplace(std::move(component));
        }
    }
    // Done after the loop, so the name is this blueprint's even if a level brought its own
    // `BlueprintComponent`.
    entity->GetOrAdd<BlueprintComponent>()->blueprintName = Id();
    return entity;
}

std::shared_ptr<Component> EntityBuilder::GetComponent(TypeAlias alias) const {
    for (const EntityBuilder* level : Lineage()) {
        const auto found = std::ranges::find(level->componentBuilders, alias, &ComponentBuilder::ComponentAlias);
        if (found != level->componentBuilders.end()) return found->GetComponent();
    }
    return nullptr;
}

std::string EntityBuilder::ToJson() const {
    Json list = Json::array();
    for (const ComponentBuilder& builder : componentBuilders) {
        // The builder would return an empty string for these, and parsing that throws.
        if (!Component::IsJsonComponent(builder.ComponentAlias())) continue;
        list.push_back({{"component", EnumName(builder.ComponentAlias())}, {"value", Json::parse(builder.ToJson())}});
    }
    return list.dump(2);
}

// Changes components that the blueprint already has and adds none. An unknown alias throws, with
// the elements before it already applied, while a component that is absent here is logged and
// passed over.
void EntityBuilder::FromJson(std::string_view json) {
    const Json list = Json::parse(json);
    for (const Node& element : Node(list, Id()).Elements()) {
        const std::string name = element["component"].AsString();
        const auto alias = ParseEnum<TypeAlias>(name);
        if (!alias) throw SerializationError(name + " – не удается десериализовать в TypeAlias");
        const auto builder = std::ranges::find(componentBuilders, *alias, &ComponentBuilder::ComponentAlias);
        if (builder != componentBuilders.end()) {
            builder->FromJson(element["value"].Raw().dump());
        } else {
            Log::Error("{} не содержит компонента {}", Id(), name);
        }
    }
}

} // namespace Core
