#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// A real HTTPS server on the loopback interface, with a certificate of its own making.
class TlsServer {
public:
    struct Request {
        std::string method;
        /// With the query.
        std::string target;
        std::string body;
        std::string contentType;
        std::string authorization;
    };
    struct Reply {
        int status = 200;
        std::string body;
        /// Holds the connection open and says nothing.
        bool silent = false;
    };

    TlsServer();
    ~TlsServer();

    /// "127.0.0.1:port"
    std::string Host() const;
    /// The file that a client must trust.
    std::filesystem::path Certificate() const;

    void Answer(const std::string& path, Reply reply);
    std::vector<Request> Requests() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace Testing
