/*
 * Answers for the desktop through SDL and, for the network, through the system's list of
 * interfaces. A failed question gets a plain answer: an empty clipboard, no network, English.
 */
#include "engine/platform/DesktopDevice.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

#include "engine/base/Log.h"

namespace Engine {

namespace {

// Hands memory that SDL allocated back through `SDL_free`, on every way out of the function.
template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

} // namespace

void DesktopDevice::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
}

std::string DesktopDevice::Clipboard() const {
    const SdlOwned<char> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

bool DesktopDevice::HasNetwork() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool connected = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // The loopback interface runs without any connection, so it doesn't count.
        connected |= (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return connected;
}

std::string DesktopDevice::SystemLanguage() const {
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    // The list starts with the most preferred language and ends with an entry whose language is
    // null, so an empty list falls back too.
    return locales && locales->language ? locales->language : "en";
}

void DesktopDevice::LaunchBrowser(const std::string& url) {
    // SDL hands the address to the desktop's opener as one argument; no shell sees it.
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

} // namespace Engine
