/*
 * Moves the small components that describe an entity between blueprint nodes, binary saves and
 * memory. `Describe` names the fields that a blueprint may give, and `Read` takes either a whole
 * object or a bare value for one main field. `SaveBinary` and `LoadBinary` work as a pair and must
 * list the same fields in the same order.
 */
#include "core/entities/CoreComponents.h"

#include "core/Host.h"
#include "core/serialization/Binary.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"

namespace Core {

namespace {

template <class T>
void ReadWholeOrValue(Component& component, const Node& node, T& value) {
    // The qualified call skips virtual dispatch. A plain `component.Read(node)` would land in the
    // override that called this helper and recurse without end.
    node.IsObject() ? component.Component::Read(node) : node.ReadInto(value);
}

} // namespace

TypeAlias TypeComponent::Alias() const {
    // `None` is the constructor's default, so an alias that was never filled in fails here instead
    // of passing for a real type.
    if (alias == TypeAlias::None) throw std::invalid_argument("Не задан TypeAlias");
    return alias;
}

void TypeComponent::Describe(Fields& fields) {
    fields("alias", alias);
}

void TypeComponent::Read(const Node& node) {
    ReadWholeOrValue(*this, node, alias);
}

void TypeComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(alias);
}

void TypeComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(alias);
}

void BlueprintComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(blueprintName);
}

void BlueprintComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(blueprintName);
}

void InitializedComponent::Describe(Fields& fields) {
    fields.Optional("initializedControllers", initializedControllers);
    fields.Optional("involveGameObject", involveGameObject);
    fields.Optional("mode", mode);
}

void InitializedComponent::Read(const Node& node) {
    // Set before the read, so that an object's own `involveGameObject` field can still replace it.
    involveGameObject = !node.IsObject();
    ReadWholeOrValue(*this, node, mode);
}

void InitializedComponent::SaveBinary(BinaryWriter& writer) const {
    // `firstTimeInitialization` is saved but is no blueprint field, so a binary copy of an entity
    // carries its source's value.
    writer.Write(firstTimeInitialization, involveGameObject, mode);
    writer.WriteList(initializedControllers, CountWidth::Byte);
}

void InitializedComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(firstTimeInitialization, involveGameObject, mode);
    reader.ReadList(initializedControllers, CountWidth::Byte);
}

void NameComponent::Describe(Fields& fields) {
    fields("localizationKey", localizationKey);
}

void NameComponent::Read(const Node& node) {
    ReadWholeOrValue(*this, node, localizationKey);
}

std::string NameComponent::Name() const {
    return Use<Host>().Localize(localizationKey);
}

void DescriptionComponent::Describe(Fields& fields) {
    fields("description", description);
}

void DescriptionComponent::Read(const Node& node) {
    ReadWholeOrValue(*this, node, description);
}

void PictureComponent::Describe(Fields& fields) {
    fields("picture", picture);
}

void PictureComponent::Read(const Node& node) {
    ReadWholeOrValue(*this, node, picture);
}

void AddressableAssetComponent::Describe(Fields& fields) {
    fields("asset", asset);
}

void AddressableAssetComponent::Read(const Node& node) {
    ReadWholeOrValue(*this, node, asset);
}

void LockComponent::SaveBinary(BinaryWriter& writer) const {
    // Only the holder's id is saved; `EntityId::Resolve` leads back to the entity.
    writer.Write(lockSource);
}

void LockComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(lockSource);
}

} // namespace Core
