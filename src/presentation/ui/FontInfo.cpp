/*
 * Builds rich text by putting font and size tags round a string. FontInfo makes the opening font
 * tag, and TextFormat decides by its two flags which tags to write.
 */
#include "presentation/ui/FontInfo.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"

namespace Project {

void FontInfo::Describe(Fields& fields) {
    fields("font", font);
    fields.Optional("material", material);
}

std::string FontInfo::GetOpenTag() const {
    if (font.empty()) return {};
    // Without a material the attribute is left out altogether, not written with an empty value.
    if (material.empty()) return fmt::format(R"(<font="{}">)", font);
    return fmt::format(R"(<font="{}" material="{}">)", font, material);
}

void TextFormat::Describe(Fields& fields) {
    fields.Optional("font", font);
    fields.Optional("fontInfo", fontInfo);
    fields.Optional("customSize", customSize);
    fields.Optional("size", size);
}

std::string TextFormat::Format(std::string_view source) const {
    // The flags decide, not the values: with customSize off, size is ignored, and with both off
    // the source comes back unchanged.
    return fmt::format("{}{}{}{}{}", font ? fontInfo.GetOpenTag() : "",
                       customSize ? fmt::format("<size={}>", size) : "", source, font ? "</font>" : "",
                       customSize ? "</size>" : "");
}

} // namespace Project
