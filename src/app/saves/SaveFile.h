#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "core/serialization/IBinarySerializable.h"

/// The bytes of a save file: the format's stream, then a trailer of a magic word, the stream's length and its CRC-32.
/// Readers of the format stop at the end of the objects, so older builds load these files; the saves that those
/// builds wrote end with the stream, and load as they always have.
namespace Project::SaveFile {

/// A save holds the realm's entities, as many as the content has, so it grows little with play: a built-up game in
/// the last city, after two weeks of play, saves in about 4 KB. A file four thousand times larger is damage, and is
/// refused before it is read; it is still little enough to read at once on any phone.
constexpr std::uintmax_t MaxSize = 16 << 20;
constexpr std::size_t TrailerSize = 16;

/// The stream with its trailer. Throws `SerializationError` when the result would be too large to be read back.
Bytes Seal(Bytes stream);

/// The whole file. Throws `FileError` when it can't be read or is larger than `MaxSize`.
Bytes Read(const std::filesystem::path& path);

/// What a file's bytes hold before the trailer.
struct Content {
    std::span<const std::uint8_t> stream;
    /// Whether a trailer vouches for the stream; else the file comes from a build that wrote none.
    bool sealed = false;
};

/// Throws `SerializationError` when the bytes end with a trailer that doesn't match them, or are too many. Bytes that
/// follow the objects in a file without a trailer are for the reader of the objects to find.
Content Open(std::span<const std::uint8_t> file);

} // namespace Project::SaveFile
