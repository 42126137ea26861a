/*
 * Runs one HTTPS transfer on libcurl's multi interface without blocking. Send builds the request,
 * and each IsDone call then moves the transfer on; Receive gathers the reply meanwhile, and Finish
 * records the outcome once. Nothing progresses unless IsDone is called, and the text is complete
 * only after it returns true.
 */
#include "engine/platform/WebRequest.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cctype>

namespace Engine {

namespace {

constexpr std::size_t LongestReply = 1 << 20;

class CurlRequest final : public WebRequest {
public:
    CurlRequest(const Message& message, const std::filesystem::path& authorities) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        transfers = curl_multi_init();
        transfer = curl_easy_init();
        for (const auto& [name, value] : message.headers) {
            headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
        }
        curl_easy_setopt(transfer, CURLOPT_URL, message.url.c_str());
        curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "https");
        // curl keeps this pointer without copying the list, so the list must live as long as the
        // transfer; the destructor frees it afterwards.
        curl_easy_setopt(transfer, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
        // Otherwise abandoning a request would freeze the game until its name lookup has ended.
        curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &CurlRequest::Receive);
        curl_easy_setopt(transfer, CURLOPT_WRITEDATA, this);
        if (!authorities.empty()) curl_easy_setopt(transfer, CURLOPT_CAINFO, authorities.c_str());
        if (!message.body.empty()) {
            // The size goes first because COPYPOSTFIELDS copies that many bytes at once; without
            // it curl would stop at the first zero byte.
            curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE, static_cast<long>(message.body.size()));
            curl_easy_setopt(transfer, CURLOPT_COPYPOSTFIELDS, message.body.data());
        }
        if (curl_multi_add_handle(transfers, transfer) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }

    ~CurlRequest() override {
        // The transfer has to leave the multi handle before either is cleaned up.
        curl_multi_remove_handle(transfers, transfer);
        curl_easy_cleanup(transfer);
        curl_multi_cleanup(transfers);
        curl_slist_free_all(headers);
        curl_global_cleanup();
    }

    bool IsDone() override {
        if (done) return true;
        int running = 0;
        int queued = 0;
        if (curl_multi_perform(transfers, &running) != CURLM_OK) {
            Finish(CURLE_FAILED_INIT);
        } else if (const CURLMsg* report = curl_multi_info_read(transfers, &queued)) {
            Finish(report->data.result);
        }
        return done;
    }

private:
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* request) {
        std::string& text = static_cast<CurlRequest*>(request)->text;
        // This value makes curl abort, so a reply above the limit ends as a transfer error.
        if (text.size() + size > LongestReply) return CURL_WRITEFUNC_ERROR;
        text.append(data, size);
        return size;
    }

    void Finish(CURLcode result) {
        done = true;
        long status = 0;
        curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK) {
            error = curl_easy_strerror(result);
        } else if (status / 100 != 2) {
            // Redirects are not followed by default, so 301 / 100 gives 3 and counts as an error,
            // while 204 gives 2 and passes.
            error = fmt::format("HTTP {}", status);
        }
    }

    CURLM* transfers = nullptr;
    CURL* transfer = nullptr;
    curl_slist* headers = nullptr;
    bool done = false;
};

} // namespace

std::unique_ptr<WebRequest> WebRequest::Send(const Message& message, const std::filesystem::path& authorities) {
    return std::make_unique<CurlRequest>(message, authorities);
}

std::string EscapeQueryValue(std::string_view text) {
    constexpr std::string_view Unreserved = "-._~";
    std::string escaped;
    for (const unsigned char c : text) {
        // Bytes from 128 up never pass as letters, whatever the locale. They are escaped one by
        // one, so "a b" becomes "a%20b" and a two-byte UTF-8 letter becomes two escapes.
        const bool plain = (c < 128 && std::isalnum(c)) || Unreserved.find(c) != std::string_view::npos;
        escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

} // namespace Engine
