/*
 * Keeps integers and strings by key in memory and mirrors them in one JSON file. The constructor
 * loads the file, the getters read only memory, and `Set` rewrites the whole file. Failures to
 * read or write are logged, and the game goes on with the values in memory.
 */
#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

namespace Engine {

Preferences::Preferences() : file(Use<DataFolder>().Path() / "preferences.json") {
    try {
        if (!std::filesystem::exists(file)) return;
        // Without exceptions, a parse error gives a discarded value, which isn't an object and so
        // counts as damaged below.
        const auto stored = nlohmann::json::parse(Files::ReadText(file), nullptr, false);
        if (!stored.is_object()) {
            Log::Error("{} is damaged; starting with fresh preferences", file.string());
            Files::SetAside(file);
            return;
        }
        for (const auto& [key, value] : stored.items()) {
            if (value.is_number_integer()) values[key] = value.get<int>();
            if (value.is_string()) values[key] = value.get<std::string>();
        }
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
    }
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    // A value of the other type counts as missing and gives the fallback.
    const int* value = Has(key) ? std::get_if<int>(&values.at(key)) : nullptr;
    return value ? *value : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const std::string* value = Has(key) ? std::get_if<std::string>(&values.at(key)) : nullptr;
    return value ? *value : fallback;
}

void Preferences::Set(const std::string& key, Value value) {
    // An unchanged value costs no write.
    if (Has(key) && values[key] == value) return;
    values[key] = std::move(value);

    nlohmann::json stored;
    for (const auto& entry : values) {
        std::visit([&](const auto& plain) { stored[entry.first] = plain; }, entry.second);
    }
    try {
        // `replace` swaps invalid UTF-8 for a replacement character; by default `dump` would throw
        // an error that isn't a `FileError`.
        Files::WriteWhole(file, stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
}

} // namespace Engine
