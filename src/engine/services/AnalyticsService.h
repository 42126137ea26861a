#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/scene/Runtime.h"
#include "engine/services/Price.h"

namespace Engine {

using AnalyticsValue = std::variant<bool, int, std::int64_t, float, std::string>;
/// Keys and values, in the order in which they are reported.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

NAMED_ENUM(ResourceFlow, std::int32_t, Source = 1, Sink);
NAMED_ENUM(ErrorSeverity, std::int32_t, Debug = 1, Info, Warning, Error, Critical);

/// What lets a service verify a purchase with the store.
struct PurchaseProof {
    std::string data;
    std::string signature;
};

/// The calls that the game makes to its five analytics services.
class AnalyticsService : public Module {
public:
    // GameAnalytics
    virtual void InitializeGameAnalytics() = 0;
    virtual void SetCustomDimension01(const std::string& value) = 0;
    virtual void NewDesignEvent(const std::string& name, std::optional<float> value = {}) = 0;
    virtual void NewResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId) = 0;
    virtual void NewBusinessEvent(const Price& price, const std::string& itemType, const std::string& itemId,
                                  const std::string& cartType, const PurchaseProof& proof) = 0;
    virtual void NewErrorEvent(ErrorSeverity severity, const std::string& message) = 0;

    // AppMetrica
    virtual void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void ReportRevenue(const Price& price, const std::string& productId,
                               const std::optional<PurchaseProof>& proof) = 0;

    // Facebook
    virtual bool IsFacebookInitialized() const = 0;
    /// Calls back in a later frame, whether or not it worked.
    virtual void InitializeFacebook(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const AnalyticsParameters& parameters) = 0;
    virtual void LogPurchase(const Price& price, const AnalyticsParameters& parameters) = 0;

    // Firebase
    virtual void LogStandardEvent(const std::string& name) = 0;

    // AppsFlyer
    virtual void SetMinTimeBetweenSessions(int seconds) = 0;
    virtual void SendAttributionEvent(const std::string& name, const AnalyticsParameters& values) = 0;
};

} // namespace Engine
