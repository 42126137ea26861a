/*
 * Runs a purchase from the request to its confirmation, without charging anything. A request that
 * meets no obstacle opens the checkout; confirming there writes the purchase to the ledger, then
 * delivers it to the listener until it is confirmed. The ledger holds the truth, and the products'
 * receipts are copied from it after every change. Answers to the listener go through Later, so
 * they come in a later frame and stop at Disconnect. Initialize must have opened the catalogue and
 * the ledger before purchases can be made.
 */
#include "engine/services/LocalStore.h"

#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/content/Loading.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Engine {

void StoreCatalogue::Item::Describe(Fields& fields) {
    fields("price", price);
    fields("card", card);
}

void StoreCatalogue::Describe(Fields& fields) {
    fields("products", products);
}

void Checkout::Describe(Fields& fields) {
    fields("cardSlot", cardSlot);
    fields("price", price);
    fields("confirm", confirm);
    fields("cancel", cancel);
}

void Checkout::Offer(const StoreCatalogue::Item& item) {
    confirm->Clicked.Subscribe([this] { Answer(true); }).AddTo(*this);
    cancel->Clicked.Subscribe([this] { Answer(false); }).AddTo(*this);
    price->Set(item.price.ToString());
    AttemptLoad([&] { Instantiate(item.card, cardSlot); });
}

void Checkout::Answer(bool confirmed) {
    if (Dismiss()) Answered.Emit(confirmed);
}

void LocalStore::Initialize(std::vector<ProductDefinition> definitions, IStoreListener& value) {
    listener = &value;
    Later([this, definitions = std::move(definitions)] {
        try {
            Open(definitions);
        } catch (const std::runtime_error& error) {
            Log::Error("The store can't open: {}", error.what());
            return listener->OnInitializeFailed();
        }
        // The listener learns that the store is open before any old purchase is queued for it.
        listener->OnInitialized();
        RedeliverPendingPurchases();
    });
}

void LocalStore::Disconnect() {
    // Drops the queued answers and the checkout's subscription first, since those callbacks use
    // the listener without checking it for null.
    answers.Clear();
    listener = nullptr;
}

const Product* LocalStore::FindProduct(std::string_view id) const {
    const auto found = products.find(id);
    return found == products.end() ? nullptr : &found->second;
}

void LocalStore::InitiatePurchase(const Product& product) {
    const std::string& id = product.id;
    if (const auto obstacle = ObstacleTo(product)) return Refuse(id, *obstacle);
    AttemptLoad([this] { checkout = Instantiate(TemplateRef{"Checkout"})->Get<Checkout>(); });
    if (!checkout) return Refuse(id, PurchaseFailureReason::PurchasingUnavailable);

    checkout->Offer(catalogue->products.at(id));
    checkout->Answered
        .Subscribe(
            [this, id](bool confirmed) { confirmed ? Charge(id) : Refuse(id, PurchaseFailureReason::UserCancelled); })
        .AddTo(answers);
}

void LocalStore::ConfirmPendingPurchase(const Product& product) {
    try {
        ledger.value().Confirm(product.transactionId);
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
    // If the write failed, the ledger is unchanged, so the purchase still counts as pending and
    // can be delivered again.
    RefreshReceipts();
}

void LocalStore::RedeliverPendingPurchases() {
    for (const auto& [id, product] : products) {
        if (IsPending(id)) Deliver(id);
    }
}

void LocalStore::Open(const std::vector<ProductDefinition>& definitions) {
    catalogue = Load<StoreCatalogue>("StoreCatalogue");
    ledger = PurchaseLedger(Use<DataFolder>().Path() / "receipts.json");
    for (const auto& [id, type] : definitions) {
        const auto item = catalogue->products.find(id);
        const bool sold = item != catalogue->products.end();
        // Map entries stay where they are, so pointers handed out by FindProduct survive later
        // insertions and assignments.
        products[id] = {
            .id = id, .type = type, .availableToPurchase = sold, .price = sold ? item->second.price : Price()};
    }
    RefreshReceipts();
}

std::optional<PurchaseFailureReason> LocalStore::ObstacleTo(const Product& product) const {
    const Product* known = FindProduct(product.id);
    if (!known || !known->availableToPurchase) return PurchaseFailureReason::ProductUnavailable;
    // Comes before the receipt check because a pending purchase has a receipt too, and would
    // otherwise be refused as a duplicate.
    if (checkout || IsPending(product.id)) return PurchaseFailureReason::ExistingPurchasePending;
    if (known->HasReceipt()) return PurchaseFailureReason::DuplicateTransaction;
    return std::nullopt;
}

void LocalStore::Charge(const std::string& productId) {
    try {
        // The purchase is on file before the listener hears of it, so if the game stops in
        // between, the next Initialize delivers it.
        ledger->Add(productId);
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        return Refuse(productId, PurchaseFailureReason::Unknown);
    }
    RefreshReceipts();
    Deliver(productId);
}

void LocalStore::Deliver(const std::string& productId) {
    Later([this, productId] {
        // The purchase may have been confirmed since this was queued, for example when it was
        // queued twice.
        if (!IsPending(productId)) return;
        // A copy, because the listener may confirm during the call, and RefreshReceipts then
        // blanks the stored transaction id of a consumable.
        const Product product = products.at(productId);
        if (listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(product);
    });
}

void LocalStore::Refuse(const std::string& productId, PurchaseFailureReason reason) {
    Later([this, productId, reason] {
        const Product* known = FindProduct(productId);
        // An unregistered id still gets an answer, with a product that holds nothing but that id.
        listener->OnPurchaseFailed(known ? *known : Product{.id = productId}, reason);
    });
}

void LocalStore::RefreshReceipts() {
    for (auto& [id, product] : products) {
        const auto* latest = ledger->Latest(id);
        // A consumable keeps its receipt only until it is confirmed, and can then be bought again;
        // other types keep theirs, which blocks a second purchase.
        const bool counts = latest && (!latest->confirmed || product.type != ProductType::Consumable);
        product.transactionId = counts ? latest->transactionId : "";
        product.receipt = counts ? latest->Receipt() : "";
    }
}

bool LocalStore::IsPending(const std::string& productId) const {
    const auto* latest = ledger->Latest(productId);
    return latest && !latest->confirmed;
}

void LocalStore::Later(std::function<void()> answer) {
    if (listener) Frame::AfterFrames(1, std::move(answer)).AddTo(answers);
}

} // namespace Engine
