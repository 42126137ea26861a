#pragma once

/// Pictures to put inside texts.
namespace Project::Glyphs {

inline constexpr const char* GemSmall = "<sprite=6>";
inline constexpr const char* GemBig = "<sprite=6>";

} // namespace Project::Glyphs
