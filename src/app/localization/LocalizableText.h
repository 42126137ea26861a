#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/localization/Localization.h"
#include "engine/scene/Runtime.h"

namespace Engine {
class Node;
}

namespace Project {

/// A key and the stand-in text that goes with it.
using KeyValue = std::pair<std::string, std::string>;

/// A field that holds a text for the player. Content gives just its key.
class LocalizableText : public ILocalizableContent {
public:
    LocalizableText() = default;
    explicit LocalizableText(std::string key) : localizationKey(std::move(key)) {}

    /// The long form, with a `tempValue` to show until a new key has its translations.
    void Describe(Fields& fields);
    void Read(const Node& node);

    std::string Localize(const Tokens& tokens = {}) const;
    const std::string& LocalizationKey() const { return localizationKey; }
    KeyValue LocalizationKeyValue() const { return {localizationKey, tempValue}; }

private:
    bool defineNewKey = false;
    std::string localizationKey;
    std::string tempValue;
};

/// Something that can list the texts that it shows.
class ILocalizationKeysSource {
public:
    virtual ~ILocalizationKeysSource() = default;
    virtual std::vector<KeyValue> LocalizationKeyValue() const = 0;
};

/// Every key that the content loaded so far has named, so that missing translations can be found.
struct LocalizationKeys final : Module {
    /// Each with a place that names it.
    std::map<std::string, std::string> keys;
};

} // namespace Project
