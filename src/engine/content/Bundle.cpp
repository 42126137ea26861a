/*
 * Parses a bundle's file at construction but makes each asset only when it is first asked for,
 * then shares it. Unloading forgets both the definitions and the assets made.
 */
#include "engine/content/Bundle.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Bundle::Bundle(std::filesystem::path path) : file(std::move(path)) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    const Json whole = Content::Parse(file, text.view());
    const Node assets = Node(whole, file.filename())["assets"];
    for (const std::string& name : assets.Keys()) {
        if (!assets[name].IsObject()) assets[name].Fail("expected an object");
    }
    // Keeps a copy, because `whole` ends with the constructor.
    definitions = std::make_unique<Json>(assets.Raw());
}

Bundle::~Bundle() = default;

std::shared_ptr<Asset> Bundle::Load(const std::string& name) {
    if (!definitions || !definitions->contains(name)) return nullptr;
    // This adds an empty entry for a new name. If making the asset throws, the entry stays null
    // and the next call tries again.
    std::shared_ptr<Asset>& asset = loaded[name];
    if (!asset) asset = Use<Content>().MakeUnlisted(name, file, definitions->at(name));
    return asset;
}

void Bundle::Unload(bool destroyLoaded) {
    // The map is emptied before anything is destroyed. After `Unload(false)` a later
    // `Unload(true)` therefore finds no templates to destroy.
    for (const auto& [name, asset] : std::exchange(loaded, {})) {
        const auto* made = dynamic_cast<const Template*>(asset.get());
        if (made && destroyLoaded) made->Root().Destroy();
    }
    definitions.reset();
}

} // namespace Engine
