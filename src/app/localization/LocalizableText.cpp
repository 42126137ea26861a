/*
 * Reads a text field from content, notes where its key was named, and later turns the key into
 * text for the player.
 */
#include "app/localization/LocalizableText.h"

#include "core/utilities/Strings.h"
#include "engine/content/Fields.h"

namespace Project {

void LocalizableText::Describe(Fields& fields) {
    fields.Optional("defineNewKey", defineNewKey);
    fields("localizationKey", localizationKey);
    fields.Optional("tempValue", tempValue);
}

void LocalizableText::Read(const Node& node) {
    if (node.IsString()) {
        *this = LocalizableText(node.AsString());
    } else {
        Fields::Of(*this).Read(node);
    }
    // The first place that names a key is kept; later ones do not replace it.
    if (!localizationKey.empty()) Use<LocalizationKeys>().keys.try_emplace(localizationKey, node.Where());
}

std::string LocalizableText::Localize(const Tokens& tokens) const {
    std::string text = Localization::Localize(localizationKey, tokens);
    // Getting the key back counts as having no translation. Only then does a new key use
    // `tempValue`, with the given tokens filled in here.
    if (!defineNewKey || text != localizationKey) return text;

    text = tempValue;
    for (const Token& token : tokens) text = ReplaceAll(std::move(text), token.Key(), token.Localize());
    return text;
}

} // namespace Project
