/*
 * Describes sounds as content and finds out how long each file lasts. The length comes from the
 * WAV headers alone, without loading samples, so it is known even where no device plays them.
 */
#include "engine/audio/SoundEvent.h"

#include "engine/content/Fields.h"

#include <fstream>

namespace Engine {
namespace {

float ReadDuration(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const auto tag = [&stream] {
        std::string text(4, '\0');
        stream.read(text.data(), 4);
        return text;
    };
    // Puts four bytes together, lowest first, whatever the machine's own order.
    const auto number = [&stream] {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= static_cast<std::uint32_t>(stream.get() & 0xFF) << shift;
        return value;
    };

    const bool riff = tag() == "RIFF";
    stream.ignore(4);
    std::uint32_t bytesPerSecond = 0;
    for (const bool wave = riff && tag() == "WAVE"; wave && stream;) {
        const std::string chunk = tag();
        const std::uint32_t size = number();
        // The size of the samples over the bytes per second: 352800 at 176400 is 2 s. "fmt " must
        // have come before.
        if (chunk == "data" && bytesPerSecond > 0) return static_cast<float>(size) / bytesPerSecond;
        // Chunks of odd size are followed by a padding byte. The position is taken now, before the
        // fields below move it.
        const auto next = stream.tellg() + std::streamoff(size) + std::streamoff(size % 2);
        if (chunk == "fmt ") {
            stream.ignore(8);
            bytesPerSecond = number();
        }
        stream.seekg(next);
    }
    throw ContentError(file.string() + ": not a WAV file");
}

} // namespace

// `seconds` is read from the member `file`, which must stay declared before it, as the parameter
// has been moved from.
SoundClip::SoundClip(std::filesystem::path path) : file(std::move(path)), seconds(ReadDuration(file)) {}

void SoundEvent::Layer::Describe(Fields& fields) {
    fields("clip", clip);
    fields.Optional("parameter", parameter);
    fields.Optional("volume", volume);
    fields.Optional("lag", lag);
}

void SoundEvent::Describe(Fields& fields) {
    fields("layers", layers);
    fields("bus", bus);
    fields.Optional("loop", loop);
    fields.Optional("fadeIn", fadeIn);
    fields.Optional("fadeOut", fadeOut);
    fields.Optional("at", at);
    fields.Optional("range", range);
}

} // namespace Engine
