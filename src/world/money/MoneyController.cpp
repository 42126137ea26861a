/*
 * Holds a city's balance in a saved component and mirrors it in the reactive Money. CanSpend reads
 * the mirror, while changes are computed from the component and go through SetBalance, which
 * updates both. SetEntity has to run first, because it attaches the component and fills the
 * mirror.
 */
#include "world/money/MoneyController.h"

#include "core/serialization/Binary.h"
#include "engine/content/Fields.h"
#include "presentation/audio/Audio.h"

namespace Project {

void MoneyStatusComponent::Describe(Fields& fields) {
    fields("money", money);
    fields.Optional("currency", currency);
}

void MoneyStatusComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(money, currency);
}

void MoneyStatusComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(money, currency);
}

void MoneyController::SetEntity(const EntityPtr& value) {
    EntityController::SetEntity(value);
    status = entity->GetOrAdd<MoneyStatusComponent>();
    Money.Set(status->money);
}

void MoneyController::AddMoney(BigNumber amount, IncomeType, int) {
    SetBalance(status->money + amount);
}

void MoneyController::TopUpTo(BigNumber amount) {
    if (!CanSpend(amount)) SetBalance(amount);
}

void MoneyController::SpendMoney(BigNumber amount) {
    Audio::PlaySound(SoundType::SpendCoins);
    SetBalance(status->money - amount);
}

bool MoneyController::TrySpendMoney(BigNumber amount) {
    // A refusal returns before the sound plays or the balance changes. An exact match is enough:
    // 50 pays a price of 50.
    if (!CanSpend(amount)) return false;
    SpendMoney(amount);
    return true;
}

// The component is written before Money, so a subscriber to Money finds the two in agreement.
void MoneyController::SetBalance(BigNumber balance) {
    status->money = balance;
    Money.Set(balance);
}

} // namespace Project
