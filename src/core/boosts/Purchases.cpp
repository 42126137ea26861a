/*
 * Models the purchase of an item: its cost, how far the purchase has come, and the strategy that
 * grants it. A strategy builds a preview entity from the referenced blueprint in the AppTemp
 * dimension, reads the name, description and picture from it, and in the standard case copies it
 * to the General dimension. The strategy itself is set in PrimeInitialization, so Strategy() must
 * not be used before that.
 */
#include "core/boosts/Purchases.h"

#include "core/entities/Dimension.h"
#include "core/serialization/Binary.h"
#include "engine/content/Fields.h"

namespace Core {

void CostComponent::Describe(Fields& fields) {
    fields.Optional("cost", cost);
}

void CostComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(cost);
}

void CostComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(cost);
}

void PurchaseStatusComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(purchased, applied);
}

void PurchaseStatusComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(purchased, applied);
}

void PurchaseReferenceComponent::Describe(Fields& fields) {
    fields("purchaseReference", purchaseReference);
    fields.Optional("purchaseLogic", purchaseLogic);
}

void PurchaseLogic::Initialize() {
    tempPurchaseEntity = DimensionsUtility::GetDimension(DimensionName::AppTemp).CreateEntity(PurchasableItemId());
}

void PurchaseLogic::Disable() {
    // The member is cleared before the preview is disabled, so a second call does nothing.
    if (const EntityPtr preview = std::exchange(tempPurchaseEntity, nullptr)) preview->Disable();
}

const std::string& PurchaseLogic::PurchasableItemId() const {
    return entity->Require<PurchaseReferenceComponent>()->purchaseReference.id;
}

template <class T>
std::shared_ptr<T> PurchaseLogic::FromPreview() const {
    // Null means either that there is no preview or that it lacks the component; the getters below
    // treat both alike.
    return tempPurchaseEntity ? tempPurchaseEntity->Get<T>() : nullptr;
}

std::string PurchaseLogic::Name() const {
    const auto component = FromPreview<NameComponent>();
    return component ? component->Name() : "";
}

std::string PurchaseLogic::Description() const {
    const auto component = FromPreview<DescriptionComponent>();
    return component ? component->description : "";
}

AssetRef<Sprite> PurchaseLogic::Picture() const {
    const auto component = FromPreview<PictureComponent>();
    return component ? component->picture : AssetRef<Sprite>();
}

void StandardPurchaseStrategy::OnApply() {
    const EntityPtr preview = GetTempPurchasableEntity();
    if (!preview) throw std::logic_error("There is no item to grant for " + entity->ToString());
    const EntityPtr item = DimensionsUtility::CopyToDimension(*preview, DimensionName::General);
    const auto main = item->GetMainController();
    if (main) main->Initialize();

    // A null main controller casts to null, so such an item goes on to the search among its other
    // controllers. An item with no purchasable at all is still granted, just not applied.
    auto* purchasable = dynamic_cast<IPurchasableItem*>(main.get());
    if (!purchasable) purchasable = item->GetExistingController<IPurchasableItem>();
    if (purchasable) purchasable->OnApply();
}

void InGamePurchaseController::SetEntity(const EntityPtr& value) {
    MainController::SetEntity(value);
    purchaseStatus = entity->GetOrAdd<PurchaseStatusComponent>();
}

void InGamePurchaseController::PrimeInitialization() {
    // The component is read-only and shared between entities, so its logic serves as a template:
    // CreateController binds a copy to this entity.
    std::shared_ptr<PurchaseLogic> logic = entity->Require<PurchaseReferenceComponent>()->purchaseLogic;
    if (!logic) logic = std::make_shared<StandardPurchaseStrategy>();
    purchaseStrategy = CastTo<PurchaseLogic>(entity->CreateController(*logic));
}

void InGamePurchaseController::Disable() {
    MainController::Disable();
    DestroyEntity();
}

} // namespace Core
