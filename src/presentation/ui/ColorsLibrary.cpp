/*
 * Reads named colours from content, lists their names once loaded, and looks a colour up by name.
 */
#include "presentation/ui/ColorsLibrary.h"

#include "engine/content/Fields.h"

namespace Project {

void ColorStyle::Describe(Fields& fields) {
    fields("colorName", colorName);
    fields("color", color);
}

void ColorsLibrary::Describe(Fields& fields) {
    fields.Optional("colors", colors);
}

void ColorsLibrary::OnLoaded(const Node&) {
    // Names keep the order of the colours, repeats included, so an index fits both lists.
    for (const ColorStyle& style : colors) colorNames.push_back(style.colorName);
}

Colour ColorsLibrary::GetColor(std::string_view colorName) const {
    // The comparison is exact, so a difference in case counts as a different name.
    const auto found = std::ranges::find(colors, colorName, &ColorStyle::colorName);
    return found == colors.end() ? Colour::White() : found->color;
}

} // namespace Project
