#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Base64 of the HMAC-SHA256 of `data` under `key`.
std::string SignHmacSha256(std::string_view key, std::string_view data);

} // namespace Engine
