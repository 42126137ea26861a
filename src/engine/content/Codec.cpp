/*
 * Turns content nodes into field values and back where the work doesn't depend on a template
 * parameter: rotations, enums, rows of floats, object paths and asset names. Objects are looked up
 * from the node's owner, assets through the `Content` module. A node that doesn't fit ends in
 * `Fail`, which doesn't return, so the lines after such a check rely on it having passed.
 */
#include "engine/content/Codec.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/base/TypeName.h"
#include "engine/content/Content.h"
#include "engine/content/Fields.h"

namespace Engine {

void Codec<Quat>::Read(Quat& value, const Node& node) {
    value = Euler(node.IsNumber() ? Vec3(0, node.As<float>(), 0) : node.As<Vec3>());
}

namespace Codecs {

std::string Quoted(std::string_view text) {
    return Json(text).dump();
}

std::string Number(double value, bool single) {
    // Narrowing first gives the shortest text for a float: 0.1f prints as 0.1, but widened to
    // double it would print as 0.10000000149011612.
    return single ? fmt::format("{}", static_cast<float>(value)) : fmt::format("{}", value);
}

std::string Joined(const std::vector<std::string>& items, char open, char close) {
    return fmt::format("{}{}{}", open, fmt::join(items, ", "), close);
}

std::int64_t ReadEnum(const Node& node, const EnumNames& names) {
    if (node.IsNumber()) return node.As<std::int64_t>();
    if (node.IsArray()) {
        std::int64_t bits = 0;
        // Elements may be names, numbers or further lists. With names for 1 and 4, a list of both
        // gives 5; an empty list gives 0.
        for (const Node& element : node.Elements()) bits |= ReadEnum(element, names);
        return bits;
    }
    const auto value = names.Find(node.AsString());
    if (!value) node.Fail(fmt::format("unknown name \"{}\"", node.AsString()));
    return *value;
}

std::string WriteEnum(std::int64_t value, const EnumNames& names) {
    const std::string name = names.NameOf(value);
    return names.Find(name) ? Quoted(name) : name;
}

void ReadFloats(const Node& node, std::span<float> values) {
    if (node.IsNumber()) {
        std::ranges::fill(values, node.As<float>());
        return;
    }
    const Json& list = node.Raw();
    if (!list.is_array() || list.size() != values.size() || !std::ranges::all_of(list, &Json::is_number)) {
        node.Fail(fmt::format("expected {} numbers", values.size()));
    }
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = list[i].get<float>();
}

std::string WriteFloats(std::span<const float> values) {
    return fmt::format("[{}]", fmt::join(values, ", "));
}

SceneObject& ReadObject(const Node& node) {
    const std::string& path = node.AsString();
    // Searches from the owner outwards, so the nearest match wins. At each level a path below the
    // object goes before the object's own name. Without an owner nothing is found.
    for (SceneObject* start = node.owner; start; start = start->Parent()) {
        if (const auto found = start->Find(path)) return *found;
        if (start->Name() == path) return *start;
    }
    node.Fail(fmt::format("no object at \"{}\"", path));
}

std::string ReadAssetId(const Node& node, const std::type_info& type, AssetTest fits) {
    if (node.IsNull()) return {};
    // Doesn't load the asset, so two assets may refer to each other by id. An unknown id still
    // fails here.
    Use<Content>().NoteReference(node, type, fits);
    return node.AsString();
}

std::shared_ptr<Asset> ReadAsset(const Node& node, AssetMaker makeUntyped) {
    if (node.IsNull()) return nullptr;
    Content& content = Use<Content>();
    if (!node.IsString()) return content.Make(node, makeUntyped);
    // Checked before `Get`, whose own error couldn't say which node named the asset.
    if (!content.Has(node.AsString())) node.Fail(fmt::format("unknown asset \"{}\"", node.AsString()));
    return content.Get(node.AsString());
}

void FailType(const Node& node, const std::type_info& wanted) {
    node.Fail(fmt::format("{} is not a {}", node.IsString() ? node.Raw().dump() : "this", TypeName(wanted)));
}

} // namespace Codecs

} // namespace Engine
