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

// Called from C, so it formats with C's functions, which throw nothing.
void Hold(const char* file, int line, const char* function, int error, const char* format, ...) {
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    char where[512];
    std::snprintf(where, sizeof where, "ALSA lib %s:%i:(%s) ", file ? file : "", line, function ? function : "");
    std::string message = std::string(where) + text;
    if (error != 0) message += std::string(": ") + snd_strerror(error);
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
