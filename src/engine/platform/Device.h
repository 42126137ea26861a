#pragma once

#include <string>
#include <vector>

#include "engine/scene/Runtime.h"

namespace Engine {

/// What the operating system offers beside the window. This one serves runs without a desktop: it speaks English,
/// keeps its own clipboard and only remembers links.
class Device : public Module {
public:
    /// The two-letter code of the player's language: "en", "ru". The settings can override the system's.
    std::string Language() const;

    /// Opens a web address in the browser. Anything else is logged and refused.
    void OpenUrl(const std::string& url);
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

    virtual void SetClipboard(const std::string& text) { clipboard = text; }
    virtual std::string Clipboard() const { return clipboard; }

    /// Whether any network is connected, which doesn't promise that it leads anywhere.
    virtual bool HasNetwork() const { return false; }
    /// Whether the app with that store page is installed.
    virtual bool HasApp(const std::string& /*storePage*/) const { return false; }

private:
    virtual std::string SystemLanguage() const { return "en"; }
    virtual void LaunchBrowser(const std::string&) {}

    std::string clipboard;
    std::vector<std::string> openedUrls;
};

} // namespace Engine
