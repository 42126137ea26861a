#pragma once

#include <string>
#include <vector>

#include "core/Namespaces.h"
#include "engine/base/Colour.h"
#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

namespace Project {

struct ColorStyle {
    void Describe(Fields& fields);

    std::string colorName;
    Colour color;
};

/// Colours that code can ask for by name.
class ColorsLibrary final : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded(const Node& node) override;

    const std::vector<std::string>& ColorNames() const { return colorNames; }
    const std::vector<std::string>& GetValues() const { return colorNames; }
    /// The first of that name; white if there is none.
    Colour GetColor(std::string_view colorName) const;

private:
    std::vector<ColorStyle> colors;
    std::vector<std::string> colorNames;
};

/// Marks a field that names a colour of a library.
struct ColorStyleAttribute {};

/// Marks an object whose colour was picked from a library.
class LibraryColorPicker final : public Behaviour {};

/// Marks an object whose colour was picked from a palette.
class PaletteColorPicker final : public Behaviour {};

} // namespace Project
