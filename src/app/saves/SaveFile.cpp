/*
 * Adds a trailer to a serialized stream and checks it again on reading. `Seal` and `Open` are a
 * pair and share the offsets below, so a change to the layout has to reach both. `Open` copies
 * nothing: its result is a view into the caller's bytes, which must outlive it.
 */
#include "app/saves/SaveFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/platform/Files.h"

namespace Project::SaveFile {

namespace {

constexpr std::array<std::uint8_t, 4> Magic = {'L', 'R', 'L', 'S'};

/// Trailer: the magic word, the stream's length as a 64-bit number, the stream's CRC-32, all little-endian.
constexpr std::size_t LengthAt = Magic.size();
// The magic word takes bytes 0 to 3, the length 4 to 11 and the checksum 12 to 15, which makes 16
// in all.
constexpr std::size_t ChecksumAt = LengthAt + sizeof(std::uint64_t);
static_assert(ChecksumAt + sizeof(std::uint32_t) == TrailerSize);

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i) {
        std::uint32_t value = i;
        // Handles one bit per step, lowest first, so the constant is the polynomial with its bits
        // mirrored.
        for (int bit = 0; bit < 8; ++bit) value = value & 1 ? 0xEDB88320u ^ (value >> 1) : value >> 1;
        table[i] = value;
    }
    return table;
}

constexpr auto CrcTable = MakeCrcTable();

/// The common CRC-32 (reflected, polynomial 0x04C11DB7). It finds every change of up to four bytes in a row.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    // The low byte picks the entry that stands for eight of the single-bit steps above.
    for (const std::uint8_t byte : bytes) crc = CrcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

template <class T>
void Append(Bytes& bytes, T value) {
    // Shifting puts the low byte first on any machine: 0x0102 is stored as 02, 01, then zeros.
    for (std::size_t i = 0; i < sizeof value; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

template <class T>
T ReadAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    T value = 0;
    // The cast comes before the shift: a byte would otherwise be promoted to `int`, too narrow for
    // the upper half of a 64-bit value. The caller makes sure that the bytes are there.
    for (std::size_t i = 0; i < sizeof value; ++i) value |= static_cast<T>(bytes[offset + i]) << (8 * i);
    return value;
}

} // namespace

Bytes Seal(Bytes stream) {
    // The trailer counts towards the limit, so the longest stream accepted is 16777216 - 16 =
    // 16777200 bytes.
    if (stream.size() + TrailerSize > MaxSize) {
        throw SerializationError(fmt::format("A save of {} bytes is larger than any that is read back", stream.size()));
    }
    // Checksum and length are taken before the trailer is appended, since both cover the stream
    // alone.
    const std::uint32_t checksum = Crc32(stream);
    const std::uint64_t length = stream.size();
    stream.insert(stream.end(), Magic.begin(), Magic.end());
    Append(stream, length);
    Append(stream, checksum);
    return stream;
}

Bytes Read(const std::filesystem::path& path) {
    return Files::ReadBytes(path, MaxSize);
}

Content Open(std::span<const std::uint8_t> file) {
    if (file.size() > MaxSize) throw SerializationError(fmt::format("{} bytes are more than any save", file.size()));
    // Too short to hold a trailer, so all of it is passed on as an unsealed stream.
    if (file.size() < TrailerSize) return {file};
    const std::size_t streamSize = file.size() - TrailerSize;
    const auto trailer = file.subspan(streamSize);
    if (!std::equal(Magic.begin(), Magic.end(), trailer.begin())) return {file};

    const auto stream = file.first(streamSize);
    // The length is compared first, which spares the checksum over the whole stream when it
    // already differs.
    if (ReadAt<std::uint64_t>(trailer, LengthAt) != streamSize ||
        ReadAt<std::uint32_t>(trailer, ChecksumAt) != Crc32(stream)) {
        throw SerializationError("The save doesn't match its checksum");
    }
    return {stream, true};
}

} // namespace Project::SaveFile
