#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Namespaces.h"
#include "engine/reactive/Stream.h"

namespace Engine {
class Fields;
}

namespace Project {

class Token;
using Tokens = std::vector<Token>;

/// Marks what has a `Localize` that takes tokens.
class ILocalizableContent {};

/// What stands in a text in place of a word in square brackets: `{"[amount]", "12"}`.
class Token : public ILocalizableContent {
public:
    Token() = default;
    Token(std::string key, std::string content) : key(std::move(key)), content(std::move(content)) {}

    void Describe(Fields& fields);

    const std::string& Key() const { return key; }
    std::string Localize(const Tokens& tokens = {}) const;

private:
    friend Token PatternKeyToken(std::string key, std::string patternKey);

    std::string key;
    std::string content;
    bool contentIsPatternKey = false;
};

/// A token whose content is final.
using ImmutableToken = Token;
/// A token that stands for another key's text.
Token PatternKeyToken(std::string key, std::string patternKey);

/// Turns keys into the player's language.
class ILocalizationSystem {
public:
    virtual ~ILocalizationSystem() = default;

    /// A missing key gives the key.
    virtual std::string Localize(std::string_view key, const Tokens& tokens) const = 0;
    /// Null if none is registered.
    virtual const Token* GetToken(std::string_view tokenKey) const = 0;
    /// Offers a token to every text from now on.
    virtual void RegisterToken(Token token) = 0;
};

namespace Localization {

/// Null until start-up has chosen the language.
std::shared_ptr<ILocalizationSystem> Current();
void SetCurrent(std::weak_ptr<ILocalizationSystem> system);
/// Emits once, as soon as there is a current system; at once if there is one.
Stream<> WhenReady();

/// Gives the key while there is no current system.
std::string Localize(std::string_view key, const Tokens& tokens = {});

} // namespace Localization

} // namespace Project
