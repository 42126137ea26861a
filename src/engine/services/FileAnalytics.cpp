/*
 * Turns analytics calls into lines of JSON appended to a file in the data folder. The reporting
 * methods name a service and a call and hand their arguments to Write, which adds the time and
 * drops null values; Append then makes room if needed and writes the line. `size` follows the
 * file's length between calls, so the limit is checked without asking the disk.
 */
#include "engine/services/FileAnalytics.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Frame.h"
#include "engine/services/UniversalTime.h"

namespace Engine {

namespace {

/// Widening a float directly would turn 0.1 into 0.10000000149.
Json Number(std::optional<float> value) {
    // Null makes Write leave the key out, so an absent value differs from a zero.
    if (!value) return nullptr;
    const std::string shortest = fmt::format("{}", *value);
    // Starts from the plain widening, which remains if the text can't be parsed.
    double widened = *value;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
    return widened;
}

Json Object(const AnalyticsParameters& parameters) {
    // Starting from an object rather than null keeps an empty list in the line as {}. If a key
    // comes twice, the later value wins.
    Json object = Json::object();
    for (const auto& [key, value] : parameters) {
        const float* number = std::get_if<float>(&value);
        object[key] = number ? Number(*number) : std::visit([](const auto& plain) { return Json(plain); }, value);
    }
    return object;
}

Json Proof(const std::optional<PurchaseProof>& proof) {
    return proof ? Json{{"data", proof->data}, {"signature", proof->signature}} : Json();
}

} // namespace

FileAnalytics::FileAnalytics(std::uintmax_t sizeLimit) : folder(Use<DataFolder>().Path()), sizeLimit(sizeLimit) {
    std::error_code missing;
    size = std::filesystem::file_size(folder / FileName, missing);
    // On an error file_size returns the largest possible number, which would look like a full
    // file. The count otherwise carries on from what earlier runs left.
    if (missing) size = 0;
}

void FileAnalytics::InitializeGameAnalytics() {
    Write("GameAnalytics", "initialize", {});
}

void FileAnalytics::SetCustomDimension01(const std::string& value) {
    Write("GameAnalytics", "customDimension01", {{"value", value}});
}

void FileAnalytics::NewDesignEvent(const std::string& name, std::optional<float> value) {
    Write("GameAnalytics", "design", {{"name", name}, {"value", Number(value)}});
}

void FileAnalytics::NewResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                     const std::string& itemType, const std::string& itemId) {
    Write("GameAnalytics", "resource",
          {{"flow", EnumName(flow)},
           {"currency", currency},
           {"amount", Number(amount)},
           {"itemType", itemType},
           {"itemId", itemId}});
}

// Records the price as `cents`, whereas ReportRevenue and LogPurchase record Amount().
void FileAnalytics::NewBusinessEvent(const Price& price, const std::string& itemType, const std::string& itemId,
                                     const std::string& cartType, const PurchaseProof& proof) {
    Write("GameAnalytics", "business",
          {{"currency", price.currency},
           {"amount", price.cents},
           {"itemType", itemType},
           {"itemId", itemId},
           {"cartType", cartType},
           {"receipt", Proof(proof)}});
}

void FileAnalytics::NewErrorEvent(ErrorSeverity severity, const std::string& message) {
    Write("GameAnalytics", "error", {{"severity", EnumName(severity)}, {"message", message}});
}

void FileAnalytics::ReportEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Write("AppMetrica", "event", {{"name", name}, {"parameters", Object(parameters)}});
}

void FileAnalytics::ReportRevenue(const Price& price, const std::string& productId,
                                  const std::optional<PurchaseProof>& proof) {
    Write(
        "AppMetrica", "revenue",
        {{"price", price.Amount()}, {"currency", price.currency}, {"productId", productId}, {"receipt", Proof(proof)}});
}

void FileAnalytics::InitializeFacebook(std::function<void()> done) {
    Write("Facebook", "initialize", {});
    // The reply waits a frame, as the interface promises. The flag is set before `done` runs, so
    // that `done` already sees Facebook as initialized. The callback uses this object, so its
    // subscription is tied to `lifetime`.
    Frame::AfterFrames(1, [this, done = std::move(done)] {
        facebookInitialized = true;
        done();
    }).AddTo(lifetime);
}

void FileAnalytics::ActivateApp() {
    Write("Facebook", "activateApp", {});
}

void FileAnalytics::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                const AnalyticsParameters& parameters) {
    Write("Facebook", "event", {{"name", name}, {"value", Number(valueToSum)}, {"parameters", Object(parameters)}});
}

void FileAnalytics::LogPurchase(const Price& price, const AnalyticsParameters& parameters) {
    Write("Facebook", "purchase",
          {{"price", price.Amount()}, {"currency", price.currency}, {"parameters", Object(parameters)}});
}

void FileAnalytics::LogStandardEvent(const std::string& name) {
    Write("Firebase", "event", {{"name", name}});
}

void FileAnalytics::SetMinTimeBetweenSessions(int seconds) {
    Write("AppsFlyer", "minTimeBetweenSessions", {{"seconds", seconds}});
}

void FileAnalytics::SendAttributionEvent(const std::string& name, const AnalyticsParameters& values) {
    Write("AppsFlyer", "event", {{"name", name}, {"parameters", Object(values)}});
}

void FileAnalytics::Write(std::string_view service, std::string_view call, const Json& arguments) {
    Json line{{"time", UniversalTime::Text()}, {"service", service}, {"call", call}};
    // Calls without arguments pass {}, which is a null value and yields no items.
    for (const auto& [key, value] : arguments.items()) {
        if (!value.is_null()) line[key] = value;
    }
    // An indent of -1 keeps the record on one line, and line breaks inside strings are escaped, so
    // one line is one call. Text that isn't valid UTF-8 gets replacement characters; by default
    // dump would throw.
    Append(line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
}

void FileAnalytics::Append(const std::string& line) {
    // With a limit of 2,097,152 and a size of 2,097,100, a line of 100 bytes would reach
    // 2,097,200, so the file is swapped first and `size` ends at 100. The test for zero lets a
    // line longer than the limit go into an empty file instead of swapping for nothing.
    if (size > 0 && size + line.size() > sizeLimit) {
        // The stream has to let go of the file before the rename, or it could block the rename or
        // go on writing to the renamed file.
        file.close();
        std::error_code stuck;
        std::filesystem::rename(folder / FileName, folder / OldFileName, stuck);
        // If the rename fails, the current lines are given up so that the file can't keep growing.
        if (stuck) std::filesystem::resize_file(folder / FileName, 0, stuck);
        size = 0;
    }
    // Closing a stream that was never opened sets its fail bit, and so does a failed write.
    // Clearing it lets each call try again.
    file.clear();
    if (!file.is_open()) file.open(folder / FileName, std::ios::app);
    // Flushing each line means that a crash of the game loses none of those already handed over.
    file << line << std::flush;
    size += line.size();
    if (!file && !std::exchange(warned, true)) Log::Warning("Cannot write {}", (folder / FileName).string());
}

} // namespace Engine
