#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Node.h"
#include "engine/scene/Runtime.h"

namespace Engine {

/// The game's data: an index of every asset in the content folders, each made when it is first asked for.
class Content final : public Module {
public:
    /// What is known of an asset without loading it.
    struct Listing {
        std::string id;
        /// The registered name, "Template", or a file's extension.
        std::string type;
        std::vector<std::string> labels;
        std::filesystem::path file;
    };

    Content();
    ~Content() override;

    /// Indexes a folder and all below it. Ids are unique across all folders.
    void AddFolder(const std::filesystem::path& folder);
    /// Indexes JSON text as if it were a file of that name.
    void AddText(const std::filesystem::path& file, std::string_view text);

    /// The first folder that was added; empty if there is none.
    const std::filesystem::path& MainFolder() const { return mainFolder; }
    /// Parses the text of a content file. Throws `ContentError`.
    static Json Parse(const std::filesystem::path& file, std::string_view text);

    std::size_t Size() const { return definitions.size(); }
    bool Has(std::string_view id) const;
    /// By id. Definitions that only others can complete are left out.
    std::vector<Listing> List() const;
    std::vector<std::string> IdsOfType(std::string_view type) const;

    /// Throws `ContentError`.
    std::shared_ptr<Asset> Get(std::string_view id);
    /// Makes an asset, with or without a "type", from a value that is not in the index.
    std::shared_ptr<Asset> Make(const Node& node, std::shared_ptr<Asset> (*makeUntyped)() = nullptr);
    /// Makes a template or a data asset from a definition that is not in the index.
    std::shared_ptr<Asset> MakeUnlisted(std::string id, const std::filesystem::path& file, Json json);
    /// The template that `{"use": id, "with": arguments}` stands for.
    const Template& Variant(const Node& id, const std::optional<Node>& arguments);

    /// Builds templates that the behaviours of templates name and nothing has asked for yet, the first named first, so
    /// that their first use need not: one at least, then more until `milliseconds` have passed. Returns whether any
    /// are left.
    bool BuildAhead(double milliseconds);
    /// How many assets have been built because something asked for them.
    std::int64_t BuiltOnDemand() const { return builtOnDemand; }

    /// Records that a field names an asset, and what `CheckAll` must find it to be.
    void NoteReference(const Node& id, const std::type_info& type, bool (*fits)(const Asset&));
    /// Loads every asset and follows every reference. Returns the faults.
    std::vector<std::string> CheckAll();
    /// The assets that no other asset names and that nothing but `CheckAll` has loaded.
    std::vector<std::string> Unreferenced() const;

private:
    struct Definition;
    struct Reference;

    void Define(std::string id, const std::filesystem::path& file, Json json);
    Definition& Find(const Node& id);
    std::string TypeOf(const Definition& definition, int depth = 0) const;
    std::shared_ptr<Asset> Build(Definition& definition, const std::optional<Node>& arguments);
    Json Flatten(const Node& node, int depth);
    std::shared_ptr<Asset> MakeData(const Node& node, std::string id, std::shared_ptr<Asset> (*makeUntyped)());

    std::map<std::string, std::unique_ptr<Definition>, std::less<>> definitions;
    std::vector<Reference> references;
    std::filesystem::path mainFolder;
    std::size_t aheadFrom = 0;
    bool isAhead = false;
    std::int64_t builtOnDemand = 0;
};

} // namespace Engine
