/*
 * Runs an HTTPS server on a thread of its own, with a key and certificate made afresh for each
 * instance. Tests set replies by path and read back the requests received, while handlers work on
 * the server's threads. One mutex guards the replies, the requests and the stop flag that both
 * sides share. The constructor returns once the server is running, and the destructor first frees
 * any silent handlers and then stops the server.
 */
#include "app/analytics/TlsServer.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "support/Folders.h"

namespace Testing {

namespace {

// OpenSSL objects have their own free functions, so the deleter is passed in with each pointer.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> SelfSigned(EVP_PKEY* key) {
    Owned<X509> certificate(X509_new(), X509_free);
    X509* made = certificate.get();
    X509_set_version(made, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
    // Valid from an hour ago until an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(made), -3600);
    X509_gmtime_adj(X509_getm_notAfter(made), 3600);
    X509_set_pubkey(made, key);
    X509_NAME* name = X509_get_subject_name(made);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Loopback"), -1, -1, 0);
    X509_set_issuer_name(made, name);
    // Clients that connect to an IP address look for it among the alternative names, not in the
    // common name.
    const Owned<X509_EXTENSION> address(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"),
                                        X509_EXTENSION_free);
    X509_add_ext(made, address.get(), -1);
    // Signing comes last, because the signature covers everything set above.
    X509_sign(made, key, EVP_sha256());
    return certificate;
}

} // namespace

struct TlsServer::Parts {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the reply is chosen, so silent and unknown requests show up too. The
        // target keeps the query, while replies are looked up by the bare path, with 404 for a
        // path that has none.
        requests.push_back({request.method, request.target, request.body, request.get_header_value("Content-Type"),
                            request.get_header_value("Authorization")});
        const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{404};
        // Waiting releases the mutex, so tests can still call Answer and Requests meanwhile.
        if (reply.silent) stopRequested.wait(lock, [this] { return stopping; });
        response.status = reply.status;
        response.set_content(reply.body, "text/plain");
    }

    TemporaryFolder folder;
    // The order of these members matters: the certificate needs the key, the server needs both,
    // and the port comes from the server.
    Owned<EVP_PKEY> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    Owned<X509> certificate = SelfSigned(key.get());
    httplib::SSLServer server{certificate.get(), key.get()};
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread;

    std::mutex mutex;
    std::condition_variable stopRequested;
    bool stopping = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
};

TlsServer::TlsServer() : parts(std::make_unique<Parts>()) {
    const Owned<BIO> file(BIO_new_file(Certificate().c_str(), "w"), BIO_free_all);
    PEM_write_bio_X509(file.get(), parts->certificate.get());

    const auto serve = [this](const auto& request, auto& response) { parts->Serve(request, response); };
    parts->server.Get(".*", serve).Post(".*", httplib::Server::Handler(serve));
    // Listening blocks until the server is stopped, hence the thread. The loop below waits for it
    // to start, but not if no port could be bound.
    parts->thread = std::thread([this] { parts->server.listen_after_bind(); });
    while (parts->port > 0 && !parts->server.is_running()) std::this_thread::yield();
}

TlsServer::~TlsServer() {
    {
        // The flag is set under the lock, so a handler about to wait can't miss it. Without this,
        // join would hang on a silent handler that never returns.
        const std::lock_guard lock(parts->mutex);
        parts->stopping = true;
    }
    parts->stopRequested.notify_all();
    parts->server.stop();
    parts->thread.join();
}

std::string TlsServer::Host() const {
    return "127.0.0.1:" + std::to_string(parts->port);
}

std::filesystem::path TlsServer::Certificate() const {
    return parts->folder.Path() / "certificate.pem";
}

void TlsServer::Answer(const std::string& path, Reply reply) {
    const std::lock_guard lock(parts->mutex);
    parts->replies[path] = std::move(reply);
}

std::vector<TlsServer::Request> TlsServer::Requests() const {
    const std::lock_guard lock(parts->mutex);
    return parts->requests;
}

} // namespace Testing
