#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/content/Asset.h"
#include "engine/content/Node.h"

namespace Engine {

/// A file of assets, `{ "assets": { … } }`, that stays out of the content index and is read only on request.
/// Its assets may name those of the index, but not the other way round.
class Bundle {
public:
    /// Throws `ContentError`.
    explicit Bundle(std::filesystem::path file);
    ~Bundle();

    /// Null if it has none of that name, or has been unloaded. Throws `ContentError` for a faulty asset.
    std::shared_ptr<Asset> Load(const std::string& name);
    /// What has been loaded stays usable, unless `destroyLoaded` destroys the templates.
    void Unload(bool destroyLoaded);
    bool IsLoaded() const { return definitions != nullptr; }

private:
    std::filesystem::path file;
    std::unique_ptr<Json> definitions;
    std::map<std::string, std::shared_ptr<Asset>> loaded;
};

} // namespace Engine
