#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// One HTTPS request that never blocks a frame: it advances whenever `IsDone` is asked. Destroying it abandons it.
class WebRequest {
public:
    struct Message {
        std::string url;
        /// With a body the request is a POST, otherwise a GET.
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
    };

    /// Sends the message. The server's certificate is checked against the system's authorities, or against those in
    /// `authorities` when that file is given.
    static std::unique_ptr<WebRequest> Send(const Message& message, const std::filesystem::path& authorities = {});

    virtual ~WebRequest() = default;

    virtual bool IsDone() = 0;
    /// Empty unless the transfer failed or the server answered with an error status. Never holds the address.
    const std::string& Error() const { return error; }
    const std::string& Text() const { return text; }

protected:
    std::string error;
    std::string text;
};

/// The text, made safe to stand as a value in an address's query.
std::string EscapeQueryValue(std::string_view text);

} // namespace Engine
