#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "engine/scene/Runtime.h"

namespace Engine {

class Fields;

/// The optional settings file: hosts, keys, links and the switches of the outside services. See docs/services.md.
class Settings final : public Module {
public:
    struct Remote {
        /// "name" or "name:port". Without hosts the requests are answered on the device.
        std::string host;
        std::string timeHost;
        std::string gameKey;
        std::string secretKey;
        /// A file of certificate authorities to trust in place of the system's.
        std::string authorities;

        void Describe(Fields& fields);
    };

    /// Web addresses for `Device::OpenUrl`; empty unless set.
    struct Links {
        std::string store;
        std::string social;
        std::string community;
        std::string privacy;
        std::string crossPromotion;

        void Describe(Fields& fields);
    };

    struct Ads {
        std::string sdkKey;
        std::string adUnitId;
        bool consentApplies = false;
        /// Off, no video ever loads.
        bool available = true;
        float videoSeconds = 5;

        void Describe(Fields& fields);
    };

    /// Throws an error that names the file and the field, and quotes no value. `languages` are the codes that the game
    /// has texts for; any other `language` is refused.
    void Load(const std::filesystem::path& file, std::span<const std::string> languages);
    void Describe(Fields& fields);

    /// A two-letter code that overrides the system's language.
    std::string language;
    /// Where the games service keeps its saved games; by default inside the data folder.
    std::string cloudFolder;
    Remote remote;
    Links links;
    Ads ads;
};

} // namespace Engine
