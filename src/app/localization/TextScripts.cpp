/*
 * Writes localized strings into Text objects. A script waits until there is a localization system,
 * then asks its own Produce for the string and sets it; the subclasses differ in how they build
 * that string from keys, affixes, tokens or entries. AttachToMarkedTexts creates such scripts for
 * texts that start with "@" and records their keys.
 */
#include "app/localization/TextScripts.h"

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"

namespace Project {

void TextScript::Describe(Fields& fields) {
    fields.Optional("text", text);
}

void TextScript::OnCreated() {
    // Blanks the text while there is no system, so that the raw value from content does not show
    // during the wait.
    if (!Localization::Current()) (text ? text : Object().Get<Text>())->Set({});
    // With a system in place this fills the text at once. The callback holds a bare `this`, so the
    // subscription is tied to the script.
    Localization::WhenReady().Subscribe([this] { OnLanguageChanged(); }).AddTo(*this);
}

void TextScript::OnLanguageChanged() {
    if (!text) text = Object().Get<Text>();
    text->Set(Produce());
}

void StaticLocalizableText::AttachToMarkedTexts(SceneObject& root) {
    // Inactive texts are included, since they may be shown later.
    for (const auto& text : root.GetAllInChildren<Text>(Inactive::Include)) {
        auto script = text->Object().Get<StaticLocalizableText>();
        if (!text->Value().starts_with('@')) {
            // This template has overridden the marked text of one that it uses.
            if (script && script->cameFromMark) script->RemoveNow();
            continue;
        }
        if (!script) {
            script = text->Object().Add<StaticLocalizableText>();
            // Lets a later pass tell a script added here from one that content set up itself,
            // which must not be removed.
            script->cameFromMark = true;
        }
        const std::string key = text->Value().substr(1);
        // A script that is already there gets the new key too, so a template that overrides "@A"
        // with "@B" shows B.
        script->localizableText = LocalizableText(key);
        // This key did not pass through LocalizableText::Read, which records the others, so it is
        // recorded here under the template's name.
        Use<LocalizationKeys>().keys.try_emplace(key, root.Name());
    }
}

void StaticLocalizableText::Describe(Fields& fields) {
    TextScript::Describe(fields);
    fields.Optional("localizableText", localizableText);
    fields.Carried(cameFromMark);
}

void CompositeLocalizableText::Describe(Fields& fields) {
    StaticLocalizableText::Describe(fields);
    fields.Optional("prefix", prefix);
    fields.Optional("suffix", suffix);
}

void RichTextEntry::Describe(Fields& fields) {
    fields.Optional("prefix", prefix);
    fields("localizableText", localizableText);
    fields.Optional("suffix", suffix);
    // The format's fields stand beside the entry's own, not in a nested record.
    format.Describe(fields);
}

void RichLocalizableText::Describe(Fields& fields) {
    TextScript::Describe(fields);
    fields("entries", entries);
}

std::vector<KeyValue> RichLocalizableText::LocalizationKeyValue() const {
    std::vector<KeyValue> pairs;
    // An entry lists exactly one pair, so there is a front to take, and the result keeps the order
    // of the entries.
    for (const RichTextEntry& entry : entries) pairs.push_back(entry.LocalizationKeyValue().front());
    return pairs;
}

std::string RichLocalizableText::Produce() const {
    std::string whole;
    for (const RichTextEntry& entry : entries) whole += entry.Localize();
    return whole;
}

void TextComponentLocalized::Describe(Fields& fields) {
    TextScript::Describe(fields);
    fields("key", key);
    fields.Optional("tokens", tokens);
}

void LocalizationDraftBehaviour::Describe(Fields& fields) {
    fields("tokens", tokens);
}

void LocalizationDraftBehaviour::RegisterDraftTokens() const {
    const auto system = Localization::Current();
    // Without a current system the tokens are not kept for later, so call this once one has been
    // set.
    if (!system) return;
    for (const Token& token : tokens) system->RegisterToken(token);
}

} // namespace Project
