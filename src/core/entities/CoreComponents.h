#pragma once

#include <string>
#include <vector>

#include "core/entities/Component.h"
#include "core/entities/EntityId.h"
#include "engine/content/Asset.h"

namespace Engine {
class Sprite;
}

// In a blueprint, each of these that has a single field may be given as that field's value.

namespace Core {

/// Names an entity's main controller.
class TypeComponent final : public SavedComponent, public IJsonComponent {
public:
    explicit TypeComponent(TypeAlias alias = TypeAlias::None) : alias(alias) {}

    /// Throws if it is not set.
    TypeAlias Alias() const;

    void Describe(Fields& fields) override;
    void Read(const Node& node) override;
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

private:
    TypeAlias alias;
};

/// Names the blueprint that an entity was made from.
class BlueprintComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    std::string blueprintName;
};

/// Where a main controller's scene object comes from: its own `InitGameObject`, or a link into the scene.
NAMED_ENUM(GameObjectInitializationMode, std::uint8_t, Custom = 0, LinkToExistingSceneObject);

/// What a main controller needs to know to initialize its entity.
class InitializedComponent final : public SavedComponent {
public:
    void Describe(Fields& fields) override;
    /// A mode's name alone asks for a scene object in that mode.
    void Read(const Node& node) override;
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    bool firstTimeInitialization = true;
    /// The controllers that were added on demand, which every initialization makes again.
    std::vector<TypeAlias> initializedControllers;
    bool involveGameObject = false;
    GameObjectInitializationMode mode = GameObjectInitializationMode::Custom;
};

/// What the player calls an entity.
class NameComponent final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;
    void Read(const Node& node) override;

    /// In the player's language.
    std::string Name() const;

    std::string localizationKey;
};

/// A text about an entity.
class DescriptionComponent final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;
    void Read(const Node& node) override;

    std::string description;
};

/// The sprite that stands for an entity.
class PictureComponent final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;
    void Read(const Node& node) override;

    AssetRef<Sprite> picture;
};

/// Marks an entity that has an object of its own in the world.
class PrefabComponent final : public ReadOnlyComponent {};

/// The template to load as an entity's scene object.
class AddressableAssetComponent final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;
    void Read(const Node& node) override;

    TemplateRef asset;
};

/// Names the entity that holds the lock on this one.
class LockComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    EntityId lockSource;
};

} // namespace Core
