/*
 * Ties the members of the text assets to the names that content uses for them. A style's font and
 * the sprite table's list are plain fields; the others go through Optional, and their members have
 * defaults or may be empty.
 */
#include "engine/text/TextStyle.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"

namespace Engine {

void TextMaterial::Describe(Fields& fields) {
    fields.Optional("colour", colour);
    fields.Optional("outline", outline);
    fields.Optional("outlineColour", outlineColour);
    fields.Optional("shadow", shadow);
    fields.Optional("shadowColour", shadowColour);
}

void TextStyle::Describe(Fields& fields) {
    fields("font", font);
    fields.Optional("size", size);
    fields.Optional("minSize", minSize);
    fields.Optional("colour", colour);
    fields.Optional("material", material);
    fields.Optional("wrap", wrap);
}

void TextSprites::Describe(Fields& fields) {
    fields("sprites", sprites);
}

} // namespace Engine
