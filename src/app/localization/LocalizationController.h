#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/localization/Localization.h"
#include "core/controllers/MainController.h"
#include "engine/content/Asset.h"

namespace Project {

class CommonLocalizationKeys;
class LocalizationSource;

/// The language source for one language of the device.
struct LanguageSourceEntry {
    /// Two letters: "ru".
    std::string systemLanguage;
    std::string localizationSource;

    void Describe(Fields& fields);
};

/// Says which language source to use. Sources are named by asset id.
class LocalizationSettings final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Empty if the language has no entry.
    std::string GetSourceForLanguage(std::string_view language) const;
    std::string SystemOrDefault() const;

    std::string defaultSource;
    bool overrideSystemLanguage = false;
    std::string overridenLanguage;
    std::vector<LanguageSourceEntry> languageSourceEntries;
};

/// Chooses the language at start-up, for the whole run, and serves its texts.
class LocalizationController final : public MainController, public ILocalizationSystem {
public:
    void SetEntity(const EntityPtr& value) override;
    void Initialize() override;

    std::string Localize(std::string_view key, const Tokens& tokens) const override;
    const Token* GetToken(std::string_view tokenKey) const override;
    void RegisterToken(Token token) override;

    const std::string& CurrentLanguage() const;
    std::vector<std::string> AvailableLanguages() const;
    const Project::CommonLocalizationKeys& CommonLocalizationKeys() const { return *commonLocalizationKeys; }

private:
    void PrimeInitialization() override;
    std::shared_ptr<LocalizationSource> ChooseSource() const;

    std::shared_ptr<LocalizationSettings> localizationSettings;
    std::shared_ptr<LocalizationSource> localizationSource;
    std::shared_ptr<Project::CommonLocalizationKeys> commonLocalizationKeys;
    std::map<std::string, Token, std::less<>> globalTokens;
};

} // namespace Project
