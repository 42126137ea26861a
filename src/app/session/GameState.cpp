/*
 * Saves a game's two lasting dimensions and, on loading, throws if either one read back bears a
 * name other than its own.
 */
#include "app/session/GameState.h"

#include "core/serialization/Binary.h"

namespace Project {

void GameState::SaveBinary(BinaryWriter& writer) const {
    writer.Write(general, realm1);
}

void GameState::LoadBinary(BinaryReader& reader) {
    reader.Read(general, realm1);
    if (general->Name() != DimensionName::General || realm1->Name() != DimensionName::Realm1) {
        throw SerializationError("A game holds the wrong dimensions");
    }
}

} // namespace Project
