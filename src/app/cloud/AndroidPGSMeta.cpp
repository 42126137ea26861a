#include "app/cloud/AndroidPGSMeta.h"

#include "core/entities/Entity.h"
#include "core/serialization/BinarySerializer.h"
#include "core/serialization/Versions.h"
#include "core/time/TimeComponents.h"

namespace Project {

AndroidPGSMeta::AndroidPGSMeta(std::vector<std::uint8_t> bytes) : data(std::move(bytes)) {
    try {
        const auto meta = BinarySerializer::LoadFromBytes<Entity>(data);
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
