/*
 * Picks one language source and answers text lookups from it. SetEntity finds the shared words and
 * the settings, PrimeInitialization chooses and prepares the source, and Initialize makes the
 * controller the current localization system. Lookups use the chosen source directly, so
 * PrimeInitialization must have run before them. Registered tokens are kept here by key, for texts
 * whose caller gives no token of that key.
 */
#include "app/localization/LocalizationController.h"

#include <algorithm>
#include <stdexcept>

#include "app/localization/CommonLocalizationKeys.h"
#include "app/localization/LocalizationSource.h"
#include "core/assets/AssetSystem.h"
#include "engine/content/Fields.h"
#include "engine/platform/Device.h"

namespace Project {

void LanguageSourceEntry::Describe(Fields& fields) {
    fields("systemLanguage", systemLanguage);
    fields("localizationSource", localizationSource);
}

void LocalizationSettings::Describe(Fields& fields) {
    fields("defaultSource", defaultSource);
    fields.Optional("overrideSystemLanguage", overrideSystemLanguage);
    fields.Optional("overridenLanguage", overridenLanguage);
    fields.Optional("languageSourceEntries", languageSourceEntries);
}

std::string LocalizationSettings::GetSourceForLanguage(std::string_view language) const {
    // The match is exact and the first one wins, so a second entry for the same language has no
    // effect.
    const auto entry = std::ranges::find(languageSourceEntries, language, &LanguageSourceEntry::systemLanguage);
    return entry == languageSourceEntries.end() ? "" : entry->localizationSource;
}

std::string LocalizationSettings::SystemOrDefault() const {
    const std::string source = GetSourceForLanguage(Use<Device>().Language());
    return source.empty() ? defaultSource : source;
}

void LocalizationController::SetEntity(const EntityPtr& value) {
    MainController::SetEntity(value);
    commonLocalizationKeys = entity->Require<Project::CommonLocalizationKeys>();
    localizationSettings = AssetSystem::GetObject<LocalizationSettings>();
    // Failing here lets the later methods use the settings without a null check.
    if (!localizationSettings) throw std::runtime_error("The game has no localization settings");
}

void LocalizationController::Initialize() {
    MainController::Initialize();
    // Only a weak reference is handed over, so being current does not keep the controller alive.
    Localization::SetCurrent(Weak(this));
    PublishInitialized();
}

void LocalizationController::PrimeInitialization() {
    localizationSource = ChooseSource();
    localizationSource->Prepare();
}

std::shared_ptr<LocalizationSource> LocalizationController::ChooseSource() const {
    const LocalizationSettings& settings = *localizationSettings;
    const std::string forced = settings.overrideSystemLanguage ? settings.overridenLanguage : "";
    // Tried in order until one yields a source. A device language whose entry names a source that
    // cannot be found therefore still ends at `defaultSource`.
    for (const std::string& id : {forced, settings.SystemOrDefault(), settings.defaultSource}) {
        if (auto source = AssetSystem::GetObject<LocalizationSource>(id)) return source;
    }
    throw std::runtime_error("The game has no language source");
}

std::string LocalizationController::Localize(std::string_view key, const Tokens& tokens) const {
    return localizationSource->Localize(key, tokens);
}

const Token* LocalizationController::GetToken(std::string_view tokenKey) const {
    const auto found = globalTokens.find(tokenKey);
    // The pointer leads into the map. It stays valid when other tokens are added, but registering
    // the same key again changes the token behind it.
    return found == globalTokens.end() ? nullptr : &found->second;
}

void LocalizationController::RegisterToken(Token token) {
    // The slot is looked up before the move, which may empty the token's own key. A later token
    // with the same key replaces the earlier one.
    Token& slot = globalTokens[token.Key()];
    slot = std::move(token);
}

const std::string& LocalizationController::CurrentLanguage() const {
    return localizationSource->Id();
}

std::vector<std::string> LocalizationController::AvailableLanguages() const {
    std::vector<std::string> languages;
    const auto add = [&](const std::string& id) {
        // Two device languages that share a source give one entry, and the default source comes
        // last unless an entry has already named it.
        if (!id.empty() && std::ranges::count(languages, id) == 0) languages.push_back(id);
    };
    for (const auto& entry : localizationSettings->languageSourceEntries) add(entry.localizationSource);
    add(localizationSettings->defaultSource);
    return languages;
}

} // namespace Project
