/*
 * Keeps the gem balance in a saved component and mirrors it in the reactive Gems, which the
 * balance checks read. SetEntity must run first, since it attaches the component; after that,
 * earning and spending both end in ChangeBalance, which updates the two together.
 */
#include "world/money/GemsController.h"

#include "core/serialization/Binary.h"
#include "engine/content/Fields.h"
#include "presentation/audio/Audio.h"

namespace Project {

void GemsStatusComponent::Describe(Fields& fields) {
    fields("gems", gems);
}

void GemsStatusComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(gems);
}

void GemsStatusComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(gems);
}

void GemsController::SetEntity(const EntityPtr& value) {
    EntityController::SetEntity(value);
    status = entity->GetOrAdd<GemsStatusComponent>();
    Gems.Set(status->gems);
}

void GemsController::AddGems(int gems, bool silently) {
    ChangeBalance(gems);
    if (!silently) Audio::PlaySound(SoundType::CollectGems);
}

void GemsController::SpendGems(int gems) {
    Audio::PlaySound(SoundType::SpendGems);
    // Widened before the negation, since negating the smallest int would overflow.
    ChangeBalance(-std::int64_t{gems});
}

bool GemsController::TrySpendGems(int gems) {
    if (!CanSpend(gems)) return false;
    SpendGems(gems);
    return true;
}

// The sum is taken in 64 bits and then clamped, so 2147483647 plus 1 stays at 2147483647 instead
// of overflowing.
void GemsController::ChangeBalance(std::int64_t change) {
    status->gems = static_cast<std::int32_t>(std::clamp<std::int64_t>(status->gems + change, INT32_MIN, INT32_MAX));
    Gems.Set(status->gems);
}

} // namespace Project
