/*
 * Computes an HMAC-SHA256 with OpenSSL and returns it as Base64 text, throwing if OpenSSL gives no
 * digest.
 */
#include "engine/platform/Signing.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace Engine {

std::string SignHmacSha256(std::string_view key, std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key.empty() ? "" : key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest, &size)) {
        throw std::runtime_error("HMAC-SHA256 is not available");
    }
    unsigned char encoded[EVP_MAX_MD_SIZE * 2];
    // The 32-byte digest becomes 44 characters; the closing NUL that is written after them is not
    // counted in the length.
    const int length = EVP_EncodeBlock(encoded, digest, static_cast<int>(size));
    return {encoded, encoded + length};
}

} // namespace Engine
