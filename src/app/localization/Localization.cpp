/*
 * Holds the current localization system and routes lookups to it. SetCurrent keeps a weak
 * reference and sets a flag, which WhenReady turns into a single event. Each lookup locks the
 * reference again, so once the system is gone Localize gives back the key.
 */
#include "app/localization/Localization.h"

#include "engine/content/Fields.h"
#include "engine/reactive/Reactive.h"
#include "engine/scene/Runtime.h"

namespace Project {
namespace {

struct CurrentLocalization final : Module {
    std::weak_ptr<ILocalizationSystem> system;
    Reactive<bool> Ready;
};

} // namespace

void Token::Describe(Fields& fields) {
    fields("key", key);
    fields("content", content);
}

std::string Token::Localize(const Tokens& tokens) const {
    // Only a pattern key makes use of the tokens passed in; plain content is returned as it
    // stands.
    return contentIsPatternKey ? Localization::Localize(content, tokens) : content;
}

Token PatternKeyToken(std::string key, std::string patternKey) {
    Token token(std::move(key), std::move(patternKey));
    token.contentIsPatternKey = true;
    return token;
}

std::shared_ptr<ILocalizationSystem> Localization::Current() {
    return Use<CurrentLocalization>().system.lock();
}

void Localization::SetCurrent(std::weak_ptr<ILocalizationSystem> system) {
    auto& current = Use<CurrentLocalization>();
    // Stored before the flag is set, so that whatever reacts to the flag already finds the system
    // through Current.
    current.system = std::move(system);
    current.Ready.Set(!current.system.expired());
}

Stream<> Localization::WhenReady() {
    return Use<CurrentLocalization>().Ready.First(std::identity()).AsUnit();
}

std::string Localization::Localize(std::string_view key, const Tokens& tokens) {
    const auto system = Current();
    return system ? system->Localize(key, tokens) : std::string(key);
}

} // namespace Project
