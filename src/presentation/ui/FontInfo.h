#pragma once

#include <string>
#include <string_view>

#include "core/Namespaces.h"

namespace Engine {
class Fields;
}

namespace Project {

/// A font, and perhaps a material, for a stretch of rich text.
struct FontInfo {
    std::string font;
    std::string material;

    void Describe(Fields& fields);
    /// Empty if there is no font.
    std::string GetOpenTag() const;
};

/// Wraps a text in font and size tags.
struct TextFormat {
    bool font = false;
    FontInfo fontInfo;
    bool customSize = false;
    int size = 33;

    void Describe(Fields& fields);
    std::string Format(std::string_view source) const;
};

} // namespace Project
