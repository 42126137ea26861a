#include "app/cloud/AndroidPGSMeta.h"

#include "app/saves/SaveFile.h"
#include "core/entities/Entity.h"
#include "core/serialization/BinarySerializer.h"
#include "core/serialization/Versions.h"
#include "core/time/TimeComponents.h"

namespace Project {

AndroidPGSMeta::AndroidPGSMeta(std::vector<std::uint8_t> bytes) : data(std::move(bytes)) {
    try {
        // A cloud save with a damaged trailer is passed over as one with a damaged head.
        const auto meta = BinarySerializer::LoadFromBytes<Entity>(SaveFile::Open(data).stream);
        version = meta->Require<VersionComponent>()->AppVersion();
        totalTimePlayed = meta->Require<TimeSpanComponent>()->timeSpan;
    } catch (const std::exception&) {
        hasError = true;
    }
}

SaveData AndroidPGSMeta::ReadSaveData() const {
    if (hasError) return {.error = BrimbleError::Create(BrimbleErrors::SaveDeserializationException)};
    return SaveData::FromBytes(data);
}

} // namespace Project
