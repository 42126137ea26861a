#pragma once

#include <memory>

#include "engine/platform/WebRequest.h"
#include "engine/scene/Runtime.h"

namespace Engine {

/// Carries the requests for the remote configuration (a POST) and for the plain time (a GET).
class RemoteService : public Module {
public:
    virtual std::unique_ptr<WebRequest> Send(const WebRequest::Message& message) = 0;
};

/// Sends them over the network.
class HttpsRemoteService final : public RemoteService {
public:
    std::unique_ptr<WebRequest> Send(const WebRequest::Message& message) override;
};

/// Answers them on the device, a frame later, with its own time and no remote keys.
class LocalRemoteService final : public RemoteService {
public:
    std::unique_ptr<WebRequest> Send(const WebRequest::Message& message) override;
};

} // namespace Engine
