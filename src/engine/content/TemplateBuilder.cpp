/*
 * Turns a template's JSON into a tree of scene objects under the scene's library. Begin creates
 * each object, empty or from another template, and Shape applies its keys, going down through
 * AddChild and Override and attaching behaviours along the way. The behaviours' nodes wait in a
 * shared list until the whole tree stands; Build then reads their fields and runs the finishers.
 * The waiting nodes are views, so the JSON must stay alive until Build returns.
 */
#include "engine/content/TemplateBuilder.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/Repeat.h"
#include "engine/content/Types.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {

/// A key's value, where `null` counts as leaving the key out, so that a parameter can default to nothing.
std::optional<Node> TakeSet(Record& record, std::string_view key) {
    auto node = record.Take(key);
    return node && !node->IsNull() ? node : std::nullopt;
}

// The types must match for a value to count as unwanted, so the text "false" is still wanted.
bool IsWanted(const Node& description) {
    if (!description.Has("if")) return true;
    const Json& condition = description["if"].Raw();
    return !condition.is_null() && condition != false && condition != 0 && condition != "";
}

/// Builds one template in two passes: the objects and their behaviours first, then the behaviours' fields, so that a
/// field can refer to anything in the template.
class TemplateBuilder {
public:
    Handle<SceneObject> Build(const std::string& name, const Node& description) {
        try {
            root = Begin(description, Use<Scene>().Library());
            root->SetName(name);
            Shape(*root, description);
            for (const auto& [behaviour, node] : unread) {
                // The handle can be empty by now, for instance when an override or a repeat with
                // no places destroyed the object.
                if (behaviour) ReadFields(*behaviour, node);
            }
            for (const auto& finish : types.Finishers()) finish(*root);
        } catch (...) {
            // A failed build takes its partial tree out of the library before the error goes on.
            if (root) root->DestroyNow();
            throw;
        }
        return root;
    }

private:
    static Handle<SceneObject> Begin(const Node& description, SceneObject& parent) {
        if (!description.Has("use")) return SceneObject::Create("", &parent);
        const auto arguments = description.Has("with") ? std::optional(description["with"]) : std::nullopt;
        auto object = Instantiate(Use<Content>().Variant(description["use"], arguments).Root(), &parent);
        // The used template's name is cleared, so the object is named only if its own description
        // does so.
        object->SetName("");
        return object;
    }

    void AddChild(SceneObject& parent, const Node& description) {
        if (description.IsNull() || !IsWanted(description)) return;
        const std::size_t firstUnread = unread.size();
        Handle<SceneObject> object = Begin(description, parent);
        Shape(*object, description);
        if (!description.Has("repeat") || description["repeat"].IsNull()) return;

        const std::string name = object->Name();
        // If shaping left no fields to read, the object is finished and can be cloned. Otherwise a
        // clone would carry behaviours that are still unread and missing from the list, so each
        // copy is built from the description again.
        const bool complete = unread.size() == firstUnread;
        const auto places =
            Repeat({object->LocalPosition(), object->LocalRotation(), object->LocalScale()}, description["repeat"]);
        // The object was needed to learn its base placement, so it has to go when no place is left
        // for it.
        if (places.empty()) object->DestroyNow();
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (i > 0 && complete) {
                object = Instantiate(*object, &parent);
            } else if (i > 0) {
                object = Begin(description, parent);
                Shape(*object, description);
            }
            object->SetLocalPosition(places[i].position);
            object->SetLocalRotation(places[i].rotation);
            // Only a shape becomes its mirror image: texts and walkable areas must not be turned inside out.
            object->SetLocalScale(places[i].scale * (description.Has("shape") ? places[i].flip : Vec3(1)));
            // The number goes into the name saved before the loop, as a clone's name may already
            // have lost its mark: "Post#" gives "Post1", "Post2" and so on.
            if (const auto mark = name.find('#'); mark != std::string::npos) {
                object->SetName(std::string(name).replace(mark, 1, std::to_string(i + 1)));
            }
        }
    }

    // Applies one description to an object that exists already. Keys are taken in a fixed order,
    // and what remains at the end is treated as the name of a behaviour, which is where a misspelt
    // key fails.
    void Shape(SceneObject& object, Node description, bool overriding = false) {
        // Nodes reached through this one inherit the owner, so the fields read in the second pass
        // still know their object.
        description.owner = &object;
        Record record(description);
        // These keys are handled by the callers and are only struck off here. Where they have no
        // meaning, such as "with" without "use" or "repeat" on the root, they stay in the record
        // and fail as unknown.
        if (!overriding && record.Take("use")) record.Take("with");
        if (!overriding && &object != root.Get()) record.Take("repeat");
        record.Take("if");

        if (const auto name = TakeSet(record, "name")) object.SetName(name->AsString());
        if (const auto active = TakeSet(record, "active")) object.SetActive(active->AsBool());
        if (const auto at = TakeSet(record, "at")) object.SetLocalPosition(at->As<Vec3>());
        if (const auto turn = TakeSet(record, "turn")) object.SetLocalRotation(turn->As<Quat>());
        if (const auto scale = TakeSet(record, "scale")) object.SetLocalScale(scale->As<Vec3>());
        // Overrides come before the children, so their paths reach what the used template brought,
        // not the objects that this description adds.
        if (const auto overrides = TakeSet(record, "override")) Override(object, *overrides);
        if (const auto children = TakeSet(record, "children")) {
            for (const Node& child : children->Elements()) AddChild(object, child);
        }
        for (const auto& [key, apply] : types.Shorthands()) {
            // The key is only looked for, not taken, because the shorthand takes what it needs
            // from the record itself.
            if (std::ranges::find(record.Remaining(), key) == record.Remaining().end()) continue;
            if (description[key].IsNull()) {
                record.Take(key);
            } else {
                apply(object, record);
            }
        }
        for (const std::string& key : record.Remaining()) AddBehaviours(object, key, description[key]);
    }

    void Override(SceneObject& object, const Node& overrides) {
        for (const std::string& path : overrides.Keys()) {
            const Node change = overrides[path];
            const auto target = object.Find(path);
            // The path must lead to an object below this one; the object itself is refused.
            if (!target || !target->IsWithin(object) || target == &object) change.Fail("no such object");
            // Null, or an "if" that isn't met, removes the object from this use of the template.
            if (change.IsNull() || !IsWanted(change)) {
                target->DestroyNow();
            } else {
                Shape(*target, change, true);
            }
        }
    }

    // A list attaches a new behaviour for each element, even if one of that type is present. A
    // single value changes the first present one of exactly that type, or attaches one if there is
    // none. Null removes the present one and otherwise does nothing.
    void AddBehaviours(SceneObject& object, const std::string& name, Node node) {
        const auto* type = types.FindBehaviour(name);
        if (!type) node.Fail(std::isupper(static_cast<unsigned char>(name[0])) ? "unknown behaviour" : "unknown key");
        if (node.IsArray()) {
            for (const Node& each : node.Elements()) unread.emplace_back(&object.Attach(type->make()), each);
            return;
        }
        const auto& present = object.Behaviours();
        const auto existing =
            std::ranges::find_if(present, [&](const auto& each) { return type->type == typeid(*each); });
        // Set before the node is copied into the waiting list, so that changing a present
        // behaviour doesn't demand its required fields again.
        node.partial = existing != present.end();
        if (!node.IsNull()) {
            unread.emplace_back(node.partial ? existing->get() : &object.Attach(type->make()), node);
        } else if (node.partial) {
            (*existing)->RemoveNow();
        }
    }

    static void ReadFields(Behaviour& behaviour, const Node& node) {
        Record record(node);
        Fields::Of(behaviour).Read(record);
        // Taken here for every kind of behaviour, before the leftover keys are refused.
        if (const auto enabled = record.Take("enabled")) behaviour.SetEnabled(enabled->AsBool());
        record.RefuseRemaining();
    }

    const Types& types = Use<Types>();
    Handle<SceneObject> root;
    std::vector<std::pair<Handle<Behaviour>, Node>> unread;
};

} // namespace

Handle<SceneObject> BuildTemplate(const std::string& name, const Node& description) {
    // Each call gets a new builder, because the root and the waiting list belong to a single
    // build.
    return TemplateBuilder().Build(name, description);
}

} // namespace Engine
