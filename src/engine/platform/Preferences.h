#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "engine/scene/Runtime.h"

namespace Engine {

/// Small values kept on the device apart from any saved game. Each change is written at once; a write error is logged.
class Preferences final : public Module {
public:
    Preferences();

    bool Has(const std::string& key) const { return values.contains(key); }
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) { Set(key, value); }

private:
    using Value = std::variant<int, std::string>;

    void Set(const std::string& key, Value value);

    std::filesystem::path file;
    std::map<std::string, Value> values;
};

} // namespace Engine
