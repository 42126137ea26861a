/*
 * Keeps purchases in the order they were made, in memory and in a JSON file. Add and Confirm each
 * change a copy and pass it to Replace, which writes the file before it takes over the copy.
 * Entries are never removed, and both the search for the latest and the numbering rely on that.
 */
#include "engine/services/PurchaseLedger.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/content/Node.h"
#include "engine/platform/Files.h"
#include "engine/services/UniversalTime.h"

namespace Engine {

std::string PurchaseLedger::Purchase::Receipt() const {
    // The purchase is JSON text inside the payload, itself JSON text inside the receipt, so a
    // reader parses three times.
    const Json data{{"orderId", transactionId}, {"productId", productId}, {"purchaseTime", time}};
    // Nobody vouches for a purchase that cost nothing, so there is no signature.
    const Json payload{{"json", data.dump()}, {"signature", ""}};
    return Json{{"Store", "Local"}, {"TransactionID", transactionId}, {"Payload", payload.dump()}}.dump();
}

PurchaseLedger::PurchaseLedger(std::filesystem::path path) : file(std::move(path)) {
    std::error_code reportedByRead;
    // Only a file known to be missing means an empty ledger; if the check itself fails, the read
    // below reports it.
    if (!std::filesystem::exists(file, reportedByRead) && !reportedByRead) return;
    try {
        const Json stored = Json::parse(Files::ReadText(file));
        for (const Json& entry : stored.at("purchases")) {
            purchases.push_back(
                {entry.at("product"), entry.at("transaction"), entry.at("time"), entry.at("confirmed")});
        }
    } catch (const Json::exception&) {
        Log::Error("{} is damaged; starting without receipts", file.string());
        // Entries read before the damage was met are dropped as well.
        purchases.clear();
        Files::SetAside(file);
    }
}

const PurchaseLedger::Purchase* PurchaseLedger::Latest(std::string_view productId) const {
    // Searches from the end, where the newest purchase is. The pointer holds only until the ledger
    // next changes.
    const auto found = std::ranges::find(purchases.rbegin(), purchases.rend(), productId, &Purchase::productId);
    return found == purchases.rend() ? nullptr : &*found;
}

void PurchaseLedger::Add(const std::string& productId) {
    auto changed = purchases;
    // After two purchases the next is "local-3".
    changed.push_back({productId, fmt::format("local-{}", purchases.size() + 1), UniversalTime::Text()});
    Replace(std::move(changed));
}

void PurchaseLedger::Confirm(std::string_view transactionId) {
    auto changed = purchases;
    const auto found = std::ranges::find(changed, transactionId, &Purchase::transactionId);
    // The exchange returns the old flag, so a purchase already confirmed causes no write.
    if (found != changed.end() && !std::exchange(found->confirmed, true)) Replace(std::move(changed));
}

void PurchaseLedger::Replace(std::vector<Purchase> changed) {
    Json entries = Json::array();
    for (const Purchase& purchase : changed) {
        entries.push_back({{"product", purchase.productId},
                           {"transaction", purchase.transactionId},
                           {"time", purchase.time},
                           {"confirmed", purchase.confirmed}});
    }
    Files::WriteWhole(file, Json{{"purchases", entries}}.dump(2) + '\n');
    purchases = std::move(changed);
}

} // namespace Engine
