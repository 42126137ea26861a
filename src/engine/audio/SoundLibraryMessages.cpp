#include "engine/audio/SoundLibraryMessages.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace Engine {
namespace {

// The library may speak from the mixer's threads as well as from this one.
std::mutex heldLock;
std::vector<std::string> held;

void Hold(const char* file, int line, const char* function, int error, const char* format, ...) {
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    std::string message = fmt::format("ALSA lib {}:{}:({}) {}", file, line, function, text);
    if (error != 0) message += fmt::format(": {}", snd_strerror(error));
    const std::scoped_lock lock(heldLock);
    held.push_back(std::move(message));
}

} // namespace

SoundLibraryMessages::SoundLibraryMessages() {
    snd_lib_error_set_handler(Hold);
}

SoundLibraryMessages::~SoundLibraryMessages() {
    snd_lib_error_set_handler(nullptr);
    const std::scoped_lock lock(heldLock);
    held.clear();
}

void SoundLibraryMessages::Tell() {
    std::vector<std::string> lines;
    {
        const std::scoped_lock lock(heldLock);
        lines.swap(held);
    }
    for (const std::string& line : lines) Log::Warning("{}", line);
}

} // namespace Engine
