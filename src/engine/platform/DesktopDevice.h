#pragma once

#include "engine/platform/Device.h"

namespace Engine {

/// The desktop's language, clipboard, browser and network. It needs an open window.
class DesktopDevice final : public Device {
public:
    void SetClipboard(const std::string& text) override;
    std::string Clipboard() const override;
    bool HasNetwork() const override;

private:
    std::string SystemLanguage() const override;
    void LaunchBrowser(const std::string& url) override;
};

} // namespace Engine
