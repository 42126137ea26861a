#pragma once

#include <concepts>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Runtime.h"

namespace Engine {

/// Everything that content can name. Each room fills it in from its `Register` function.
class Types final : public Module {
public:
    using BehaviourMaker = std::unique_ptr<Behaviour> (*)();
    using AssetMaker = std::shared_ptr<Asset> (*)();
    using FileReader = std::function<std::shared_ptr<Asset>(const std::filesystem::path&)>;
    using Shorthand = std::function<void(SceneObject&, Record&)>;
    using Finisher = std::function<void(SceneObject&)>;

    Types();

    /// Registers behaviours and assets under their class names: `types.Add<Button, Image, Sprite>();`
    template <class... T>
    void Add() {
        (AddNamed<T>({}), ...);
    }

    template <class T>
    void AddNamed(const std::string& name) {
        if constexpr (std::derived_from<T, Behaviour>) {
            AddBehaviour(name, typeid(T), []() -> std::unique_ptr<Behaviour> { return std::make_unique<T>(); });
        } else {
            AddAsset(name, typeid(T), []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); });
        }
    }

    /// Makes each file with an extension (".svg") an asset, whose id is its file name.
    void AddFileReader(const std::string& extension, FileReader reader);
    /// Gives meaning to a lower-case key of a template's objects. `apply` takes that key, and any others that belong
    /// to it. Shorthands run in the order of registration, after the object's children are made.
    void AddShorthand(std::string key, Shorthand apply);
    /// Runs on each template's root once the template is whole.
    void AddFinisher(Finisher finish);

    struct BehaviourType {
        std::type_index type;
        BehaviourMaker make;
    };

    // Each gives null for what is not registered.
    const BehaviourType* FindBehaviour(const std::string& name) const;
    BehaviourMaker FindBehaviour(const std::type_info& type) const;
    AssetMaker FindAsset(const std::string& name) const;
    const FileReader* FindFileReader(const std::string& extension) const;

    const std::vector<std::pair<std::string, Shorthand>>& Shorthands() const { return shorthands; }
    const std::vector<Finisher>& Finishers() const { return finishers; }

private:
    void AddBehaviour(const std::string& name, const std::type_info& type, BehaviourMaker make);
    void AddAsset(const std::string& name, const std::type_info& type, AssetMaker make);

    std::unordered_map<std::string, BehaviourType> behavioursByName;
    std::unordered_map<std::type_index, BehaviourMaker> behavioursByType;
    /// The same, by the address of the type's record, which is usually the one that registered it.
    std::unordered_map<const std::type_info*, BehaviourMaker> behavioursByAddress;
    std::unordered_map<std::string, AssetMaker> assets;
    std::unordered_map<std::string, FileReader> fileReaders;
    std::vector<std::pair<std::string, Shorthand>> shorthands;
    std::vector<Finisher> finishers;
};

} // namespace Engine
