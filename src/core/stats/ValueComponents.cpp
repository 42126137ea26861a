/*
 * Saves and loads single-value components and a pair of optional limits, each load reading the
 * fields in the order in which its save wrote them.
 */
#include "core/stats/ValueComponents.h"

#include "core/serialization/Binary.h"
#include "engine/content/Fields.h"

namespace Core {

void IntValueComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(intValue);
}

void IntValueComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(intValue);
}

void FloatValueComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(floatValue);
}

void FloatValueComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(floatValue);
}

void StringValueComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(stringValue);
}

void StringValueComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(stringValue);
}

void StatIdComponent::Describe(Fields& fields) {
    // `ModifiersController` files a modifier under this id, so it has to equal the type alias of
    // the stat to change.
    fields("statId", statId);
}

void StatIdComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(statId);
}

void StatIdComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(statId);
}

void IntMinMax::SaveBinary(BinaryWriter& writer) const {
    // Each flag goes before its limit. `NumberStat` writes the limit first, so the two layouts
    // can't be read as one another.
    writer.Write(clampMin, min, clampMax, max);
}

void IntMinMax::LoadBinary(BinaryReader& reader) {
    reader.Read(clampMin, min, clampMax, max);
}

} // namespace Core
