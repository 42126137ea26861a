#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/text/Font.h"

namespace Engine {

/// One picture with every glyph drawn so far, each at the sizes at which it was shown. When full, it starts afresh.
class GlyphAtlas final : public Module {
public:
    static constexpr int Side = 2048;

    struct Entry {
        /// Around the pen, in fractions of the font size.
        Rect bounds;
        Rect uv;
    };

    struct Rows {
        int first;
        int count;
        const unsigned char* pixels;
    };

    GlyphAtlas() { Reset(); }

    /// For a font size of that many screen pixels, grown by a fraction of it.
    const Entry& Find(const Font::Glyph& glyph, float pixelSize, float outline);
    /// Changes when earlier entries become void.
    int Version() const { return version; }
    Rows TakeChangedRows();

private:
    void Reset();
    glm::ivec2 Allocate(glm::ivec2 size);

    std::map<std::tuple<const Font*, unsigned, int, float>, Entry> entries;
    std::vector<unsigned char> pixels;
    glm::ivec2 cursor{0};
    int shelfHeight = 0;
    int changedFrom = 0;
    int changedTo = 0;
    int version = 0;
};

} // namespace Engine
