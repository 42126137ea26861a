/*
 * Indexes content files by id and builds their assets on demand. `AddFolder` and `AddText` feed
 * `Define`, which stores raw JSON without building it; `Get`, `Variant`, `CheckAll` and
 * `BuildAhead` all reach `Build`, which keeps one asset for each set of arguments. Building either
 * hands the body to the template builder or goes through `MakeData`, which first merges the chain
 * of "use" into one object. Reading fields can come back here for further assets, so builds nest,
 * and the list of references grows while they run.
 */
#include "engine/content/Content.h"

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/base/TypeName.h"
#include "engine/content/Fields.h"
#include "engine/content/Parameters.h"
#include "engine/content/TemplateBuilder.h"
#include "engine/content/Types.h"

namespace Engine {

namespace fs = std::filesystem;

// An entry of the index, kept behind a pointer so that its address stays the same. It owns the
// assets built from it, which is why references to them can be handed out.
struct Content::Definition {
    std::string id;
    fs::path file;
    /// Null for an asset that a file reader makes.
    Json json;
    std::vector<std::string> labels;
    // Set if the JSON needs arguments or says so itself. Such a definition is left out of listings
    // and isn't built on its own account.
    bool isAbstract = false;
    // True while `Build` is at work on this definition, with any arguments.
    bool building = false;
    // Set by `Find` and `Get`, but not by the direct builds of `CheckAll` and `BuildAhead`.
    bool referenced = false;
    /// By their arguments; the plain asset is under the empty key.
    std::map<std::string, std::shared_ptr<Asset>> variants;

    std::string Where() const { return fmt::format("{}: {}", file.filename().string(), id); }
};

// A noted use of an id, holding what is needed to test the asset's type later, when the node it
// came from may be gone.
struct Content::Reference {
    std::string id;
    std::string where;
    const std::type_info* type;
    bool (*fits)(const Asset&);
    /// Named by a behaviour of a template, rather than by data.
    bool byTemplate = false;
};

namespace {

// Bounds a chain of "use", so that a circle of definitions ends in an error instead of endless
// recursion.
constexpr int DeepestUse = 32;

} // namespace

Json Content::Parse(const fs::path& file, std::string_view text) {
    // The parser would let the last of two equal keys win without a word.
    std::vector<std::set<std::string>> keys;
    const auto refuseRepeatedKeys = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) keys.emplace_back();
        if (event == Json::parse_event_t::object_end) keys.pop_back();
        if (event == Json::parse_event_t::key && !keys.back().insert(parsed).second) {
            throw ContentError(fmt::format("{}: the key {} is written twice", file.filename().string(), parsed.dump()));
        }
        return true;
    };
    try {
        // The two flags make the parser throw on errors and skip comments.
        return Json::parse(text, refuseRepeatedKeys, true, true);
    } catch (const Json::exception& error) {
        throw ContentError(fmt::format("{}: {}", file.filename().string(), error.what()));
    }
}

Content::Content() = default;
// Defined here, where `Definition` is complete; the map's unique pointers couldn't delete it from
// the header.
Content::~Content() = default;

void Content::AddFolder(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw ContentError(folder.string() + ": no such content folder");
    if (mainFolder.empty()) mainFolder = folder;
    // The set sorts the paths. Directory iteration has no fixed order, and without sorting the
    // order of definition could differ between machines.
    const std::set<fs::path> files(fs::recursive_directory_iterator(folder), {});
    for (const fs::path& file : files) {
        if (file.extension() == ".json") {
            std::ostringstream text;
            text << std::ifstream(file).rdbuf();
            AddText(file, text.view());
        } else if (Use<Types>().FindFileReader(file.extension())) {
            // The id keeps the extension here, whereas a JSON file is known by its stem. The null
            // JSON tells `Build` to use the file reader.
            Define(file.filename(), file, nullptr);
        }
    }
}

void Content::AddText(const fs::path& file, std::string_view text) {
    Json json = Parse(file, text);
    const Node whole(json, file.filename());
    // Only a file whose sole key is "assets" holds several definitions. With any other key beside
    // it, the whole file is one asset.
    if (whole.Keys() != std::vector<std::string>{"assets"}) return Define(file.stem(), file, std::move(json));
    const Node assets = whole["assets"];
    for (const std::string& id : assets.Keys()) {
        if (!assets[id].IsObject()) assets[id].Fail("expected an object");
        // Moving leaves null under this key and the other entries untouched, so the loop can go
        // on.
        Define(id, file, std::move(json["assets"][id]));
    }
}

void Content::Define(std::string id, const fs::path& file, Json json) {
    auto definition = std::make_unique<Definition>();
    definition->id = id;
    definition->file = file;
    const Node node(json, definition->Where());
    if (const auto other = definitions.find(id); other != definitions.end()) {
        node.Fail("the id is also used in " + other->second->file.filename().string());
    }
    if (json.is_object()) {
        if (node.Has("labels")) node["labels"].ReadInto(definition->labels);
        definition->isAbstract = NeedsArguments(json) || (node.Has("abstract") && node["abstract"].AsBool());
        // Already taken into the definition. Left in, they would be refused as unknown fields, or
        // be inherited by whatever uses this definition.
        json.erase("labels");
        json.erase("abstract");
    }
    definition->json = std::move(json);
    definitions.emplace(std::move(id), std::move(definition));
}

bool Content::Has(std::string_view id) const {
    return definitions.contains(id);
}

std::vector<Content::Listing> Content::List() const {
    std::vector<Listing> listings;
    for (const auto& [id, definition] : definitions) {
        if (!definition->isAbstract)
            listings.push_back({id, TypeOf(*definition), definition->labels, definition->file});
    }
    return listings;
}

std::vector<std::string> Content::IdsOfType(std::string_view type) const {
    std::vector<std::string> ids;
    for (const auto& [id, definition] : definitions) {
        if (!definition->isAbstract && TypeOf(*definition) == type) ids.push_back(id);
    }
    return ids;
}

// Finds the type without building: the definition's own "type" wins, then that of the definition
// it uses, and so on. If "lamp" has the type "Light", {"use": "lamp"} is a "Light" too. An unknown
// base or a chain that is too long gives "Template" rather than an error.
std::string Content::TypeOf(const Definition& definition, int depth) const {
    const Json& json = definition.json;
    if (json.is_null()) return definition.file.extension();
    if (const auto type = json.find("type"); type != json.end() && type->is_string()) return *type;
    if (const auto use = json.find("use"); use != json.end() && use->is_string() && depth < DeepestUse) {
        const auto base = definitions.find(use->get_ref<const std::string&>());
        if (base != definitions.end()) return TypeOf(*base->second, depth + 1);
    }
    return "Template";
}

Content::Definition& Content::Find(const Node& id) {
    const auto found = definitions.find(id.AsString());
    if (found == definitions.end()) id.Fail(fmt::format("unknown asset \"{}\"", id.AsString()));
    found->second->referenced = true;
    return *found->second;
}

std::shared_ptr<Asset> Content::Get(std::string_view id) {
    const auto found = definitions.find(id);
    if (found == definitions.end()) throw ContentError(fmt::format("There is no asset \"{}\"", id));
    found->second->referenced = true;
    return Build(*found->second, std::nullopt);
}

const Template& Content::Variant(const Node& id, const std::optional<Node>& arguments) {
    const auto* variant = dynamic_cast<const Template*>(Build(Find(id), arguments).get());
    if (!variant) Codecs::FailType(id, typeid(Template));
    // Doesn't return, so the dereference below is never reached with null.
    return *variant;
}

std::shared_ptr<Asset> Content::Build(Definition& definition, const std::optional<Node>& arguments) {
    // The reference stays valid while nested builds add variants, because a map doesn't move its
    // entries. If the build throws, the slot stays null and the next call tries again.
    std::shared_ptr<Asset>& asset = definition.variants[arguments ? arguments->Raw().dump() : ""];
    if (asset) return asset;
    if (!isAhead) ++builtOnDemand;

    const Node written(definition.json, definition.Where());
    // Reached only if the wanted variant isn't finished. The flag covers the whole definition, so
    // needing itself with other arguments fails as well.
    if (definition.building) written.Fail("it needs itself in order to load");
    // Clears the flag on every way out. Otherwise a build that threw would make the next attempt
    // look like a circle.
    struct Building {
        bool& flag;
        ~Building() { flag = false; }
    } building{definition.building = true};

    if (definition.json.is_null()) {
        asset = (*Use<Types>().FindFileReader(definition.file.extension()))(definition.file);
        if (!asset) written.Fail("the file can't be read");
    } else {
        const Json body = WithArguments(written, arguments);
        const Node node(body,
                        arguments ? fmt::format("{} > {}", arguments->Where(), written.Where()) : written.Where());
        asset = TypeOf(definition) == "Template" ? std::make_shared<Template>(BuildTemplate(definition.id, node))
                                                 : MakeData(node, definition.id, nullptr);
    }
    asset->assetId = definition.id;
    return asset;
}

// The result has no id and isn't kept, so each inline value gives an asset of its own.
std::shared_ptr<Asset> Content::Make(const Node& node, std::shared_ptr<Asset> (*makeUntyped)()) {
    return MakeData(node, {}, makeUntyped);
}

std::shared_ptr<Asset> Content::MakeUnlisted(std::string id, const fs::path& file, Json json) {
    // Lives only for this call, so nothing is cached and the caller holds the asset.
    Definition definition{std::move(id), file};
    definition.json = std::move(json);
    return Build(definition, std::nullopt);
}

Json Content::Flatten(const Node& node, int depth) {
    if (!node.Has("use")) return node.Raw();
    if (depth > DeepestUse) node.Fail("it uses itself");
    const Definition& base = Find(node["use"]);
    const auto arguments = node.Has("with") ? std::optional(node["with"]) : std::nullopt;
    const Json body = WithArguments(Node(base.json, base.Where()), arguments);
    Json merged = Flatten(Node(body, base.Where()), depth + 1);
    // The base is flattened first and the user's keys are laid over it. {"range": 8} over {"type":
    // "Light", "range": 5} gives type "Light" and range 8. Nested objects merge key by key, lists
    // are replaced whole, and a null removes the base's key.
    merged.merge_patch(node.Raw());
    merged.erase("use");
    merged.erase("with");
    return merged;
}

std::shared_ptr<Asset> Content::MakeData(const Node& written, std::string id, std::shared_ptr<Asset> (*makeUntyped)()) {
    const Json flat = Flatten(written, 0);
    Node node(flat, written.Where());
    // The new node starts without the owner, which paths to scene objects are resolved from.
    node.owner = written.owner;
    Record record(node);

    auto make = makeUntyped;
    // A written "type" goes before the caller's maker, so a field can hold a derived asset inline.
    if (!make || node.Has("type")) {
        const Node type = record.Require("type");
        make = Use<Types>().FindAsset(type.AsString());
        if (!make) type.Fail(fmt::format("unknown type \"{}\"", type.AsString()));
    }
    std::shared_ptr<Asset> asset = make();
    asset->assetId = std::move(id);
    asset->Read(record);
    // Must follow `Read`: whatever the asset didn't take by then is a key it doesn't know, such as
    // a misspelt field.
    record.RefuseRemaining();
    asset->OnLoaded(node);
    return asset;
}

bool Content::BuildAhead(double milliseconds) {
    const auto start = std::chrono::steady_clock::now();
    const auto spent = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
    };
    // Keeps `Build` from counting these as built on demand; the guard below resets it even if
    // something throws.
    isAhead = true;
    struct Ending {
        bool& flag;
        ~Ending() { flag = false; }
    } ending{isAhead};

    for (bool builtAny = false; aheadFrom < references.size();) {
        // `aheadFrom` keeps its place between calls. The time is checked only after a build, so a
        // budget of 0 still builds one template for each call while there are any.
        if (builtAny && spent().count() >= milliseconds) return true;
        // Building may name more, and move the list.
        const Reference& reference = references[aheadFrom++];
        const std::string id = reference.id;
        Definition& definition = *definitions.at(id);
        // A slot for the plain asset exists even after a failed attempt, so a faulty template
        // isn't tried here again.
        if (!reference.byTemplate || definition.isAbstract || definition.building || definition.variants.contains("") ||
            TypeOf(definition) != "Template") {
            continue;
        }
        builtAny = true;
        try {
            Build(definition, std::nullopt);
        } catch (const ContentError&) {
            // Its first real use meets the fault again, and reports it where it can be understood.
        }
    }
    return false;
}

void Content::NoteReference(const Node& id, const std::type_info& type, bool (*fits)(const Asset&)) {
    // `Find` fails on an unknown id, so each noted id is in the index. An owner on the node marks
    // a field read for a scene object.
    references.push_back({Find(id).id, id.Where(), &type, fits, id.owner != nullptr});
}

std::vector<std::string> Content::CheckAll() {
    // A set, because one fault can surface through several assets that need the same one; it also
    // sorts the messages.
    std::set<std::string> faults;
    const auto attempt = [&](Definition& definition) -> std::shared_ptr<Asset> {
        try {
            return Build(definition, std::nullopt);
        } catch (const ContentError& error) {
            faults.insert(error.what());
            return nullptr;
        }
    };
    for (const auto& [id, definition] : definitions) {
        if (!definition->isAbstract) attempt(*definition);
    }
    // Goes through a copy, since building can note further references and move the list.
    for (const Reference& reference : std::vector(references)) {
        const auto asset = attempt(*definitions.at(reference.id));
        if (asset && !reference.fits(*asset)) {
            faults.insert(
                fmt::format("{}: \"{}\" is not a {}", reference.where, reference.id, TypeName(*reference.type)));
        }
    }
    return {faults.begin(), faults.end()};
}

std::vector<std::string> Content::Unreferenced() const {
    std::vector<std::string> ids;
    for (const auto& [id, definition] : definitions) {
        if (!definition->referenced) ids.push_back(id);
    }
    return ids;
}

} // namespace Engine
