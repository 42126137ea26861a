/*
 * Declares a recorder of analytics calls that keeps one output stream and a running byte count for
 * it. The reporting overrides funnel into Write, which builds a record, and Write into Append,
 * which swaps files when the count would pass the limit. Starting Facebook is the one call that
 * takes effect later, so its flag and its pending reply are kept here as well.
 */
#pragma once

#include <filesystem>
#include <fstream>

#include "engine/content/Node.h"
#include "engine/reactive/Subscription.h"
#include "engine/services/AnalyticsService.h"

namespace Engine {

/// Makes each call a line of JSON in the data folder; nothing leaves the machine. A full file becomes the one old
/// file, so together they never hold more than twice the limit.
class FileAnalytics final : public AnalyticsService {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";
    static constexpr std::string_view OldFileName = "analytics.old.jsonl";

    // The limit is in bytes for one file; 2 << 20 is 2,097,152.
    explicit FileAnalytics(std::uintmax_t sizeLimit = 2 << 20);

    void InitializeGameAnalytics() override;
    void SetCustomDimension01(const std::string& value) override;
    // The default for `value` belongs to the base class's declaration, so a call through this type
    // must pass it.
    void NewDesignEvent(const std::string& name, std::optional<float> value) override;
    void NewResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                          const std::string& itemId) override;
    void NewBusinessEvent(const Price& price, const std::string& itemType, const std::string& itemId,
                          const std::string& cartType, const PurchaseProof& proof) override;
    void NewErrorEvent(ErrorSeverity severity, const std::string& message) override;
    void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void ReportRevenue(const Price& price, const std::string& productId,
                       const std::optional<PurchaseProof>& proof) override;
    bool IsFacebookInitialized() const override { return facebookInitialized; }
    void InitializeFacebook(std::function<void()> done) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const AnalyticsParameters& parameters) override;
    void LogPurchase(const Price& price, const AnalyticsParameters& parameters) override;
    void LogStandardEvent(const std::string& name) override;
    void SetMinTimeBetweenSessions(int seconds) override;
    void SendAttributionEvent(const std::string& name, const AnalyticsParameters& values) override;

private:
    void Write(std::string_view service, std::string_view call, const Json& arguments);
    void Append(const std::string& line);

    std::filesystem::path folder;
    std::uintmax_t sizeLimit;
    // Bytes in the current file, including those from earlier runs.
    std::uintmax_t size = 0;
    // Opened by the first Append and again after each swap.
    std::ofstream file;
    // Limits the log to one warning, however many writes fail.
    bool warned = false;
    bool facebookInitialized = false;
    // Declared last and so destroyed first, before the members that a pending reply uses.
    Lifetime lifetime;
};

} // namespace Engine
