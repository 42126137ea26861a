/*
 * Saves and loads three state components, each load reading what its save wrote, and replaces an
 * entity's interruption.
 */
#include "core/states/StateComponents.h"

#include "core/entities/Entity.h"
#include "core/serialization/Binary.h"

namespace Core {

void InterruptionComponent::Set(Entity& entity, std::string_view context) {
    const auto component = entity.AddOrReplace<InterruptionComponent>(context);
    // Publishing waits for a dimension; without one the component is still stored, but no change
    // is announced.
    if (entity.FindDimension()) entity.PublishChanged(component);
}

void InterruptionComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(interruptionContext);
}

void InterruptionComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(interruptionContext);
}

void ProcessArgsComponent::SaveBinary(BinaryWriter& writer) const {
    // The value is optional, so the loader has to use the matching `ReadIfExists`.
    writer.WriteIfExists(processArgs);
}

void ProcessArgsComponent::LoadBinary(BinaryReader& reader) {
    reader.ReadIfExists(processArgs);
}

void ProgressComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(progress);
}

void ProgressComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(progress);
}

} // namespace Core
