#pragma once

#include <string>
#include <vector>

#include "app/localization/LocalizableText.h"
#include "engine/scene/Behaviour.h"
#include "presentation/ui/FontInfo.h"

namespace Engine {
class Text;
}

namespace Project {

/// Something that shows a text in the player's language.
class IChangeLanguageCallbackReceiver {
public:
    virtual ~IChangeLanguageCallbackReceiver() = default;
    virtual void OnLanguageChanged() = 0;
};

/// Fills a `Text` once, when it is created or, on the earliest screens, as soon as the language is chosen.
class TextScript : public Behaviour, public IChangeLanguageCallbackReceiver {
public:
    void Describe(Fields& fields) override;
    void OnLanguageChanged() override;

private:
    void OnCreated() override;
    virtual std::string Produce() const = 0;

    /// The one on this object, unless set.
    Handle<Text> text;
};

/// Shows one key's text. A template asks for one by giving a `Text` the value "@Some.Key".
class StaticLocalizableText : public TextScript, public ILocalizationKeysSource {
public:
    /// Gives that meaning to the texts within a template.
    static void AttachToMarkedTexts(SceneObject& root);

    void Describe(Fields& fields) override;
    std::vector<KeyValue> LocalizationKeyValue() const override { return {localizableText.LocalizationKeyValue()}; }

protected:
    std::string Produce() const override { return localizableText.Localize(); }

private:
    LocalizableText localizableText;
    bool cameFromMark = false;
};

/// Shows one key's text between a prefix and a suffix.
class CompositeLocalizableText final : public StaticLocalizableText {
public:
    void Describe(Fields& fields) override;

private:
    std::string Produce() const override { return prefix + StaticLocalizableText::Produce() + suffix; }

    std::string prefix;
    std::string suffix;
};

/// A localized piece of rich text, in a font and a size of its own.
class RichTextEntry final : public ILocalizationKeysSource {
public:
    void Describe(Fields& fields);
    std::string Localize() const { return format.Format(prefix + localizableText.Localize() + suffix); }
    std::vector<KeyValue> LocalizationKeyValue() const override { return {localizableText.LocalizationKeyValue()}; }

private:
    std::string prefix;
    LocalizableText localizableText;
    std::string suffix;
    TextFormat format;
};

/// Shows several pieces of rich text as one.
class RichLocalizableText final : public TextScript, public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    std::vector<KeyValue> LocalizationKeyValue() const override;

private:
    std::string Produce() const override;

    std::vector<RichTextEntry> entries;
};

/// Shows one key's text with tokens that content gives.
class TextComponentLocalized final : public TextScript {
public:
    void Describe(Fields& fields) override;
    void Refresh() { OnLanguageChanged(); }

private:
    std::string Produce() const override { return key.Localize(tokens); }

    LocalizableText key;
    Tokens tokens;
};

/// Holds stand-in values for tokens whose real source is not written yet.
class LocalizationDraftBehaviour final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void RegisterDraftTokens() const;

private:
    Tokens tokens;
};

} // namespace Project
