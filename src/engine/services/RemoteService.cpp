/*
 * Sends requests over HTTPS with the authorities from the settings, or answers them on the device
 * through a request object that is polled like a real one.
 */
#include "engine/services/RemoteService.h"

#include "engine/platform/Settings.h"
#include "engine/scene/Frame.h"
#include "engine/services/UniversalTime.h"

namespace Engine {

namespace {

class LocalRequest final : public WebRequest {
public:
    explicit LocalRequest(bool forConfiguration) : forConfiguration(forConfiguration) {}

    bool IsDone() override {
        if (Frame::Count() == sentInFrame) return false;
        // Made at the first poll after the sending frame and then kept, so later polls don't
        // change the time in it.
        if (text.empty()) text = forConfiguration ? Configuration() : UniversalTime::Text();
        return true;
    }

private:
    static std::string Configuration() {
        return fmt::format(R"({{"configs":[],"configs_hash":"","server_ts":{}}})", UniversalTime::UnixSeconds());
    }

    bool forConfiguration;
    std::int64_t sentInFrame = Frame::Count();
};

} // namespace

std::unique_ptr<WebRequest> HttpsRemoteService::Send(const WebRequest::Message& message) {
    return WebRequest::Send(message, Use<Settings>().remote.authorities);
}

std::unique_ptr<WebRequest> LocalRemoteService::Send(const WebRequest::Message& message) {
    // A body marks a request for the configuration; without one, the answer is the plain time.
    return std::make_unique<LocalRequest>(!message.body.empty());
}

} // namespace Engine
