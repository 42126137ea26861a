#pragma once

#include <string>

#include "core/Namespaces.h"
#include "engine/content/Fields.h"

namespace Project {

/// The application's keys with a second mediation service, which no flow uses on this platform.
class IronSourceSettings final : public Asset {
public:
    void Describe(Fields& fields) override {
        fields.Optional("appKeyAndroid", appKeyAndroid);
        fields.Optional("appKeyIOS", appKeyIOS);
    }

    const std::string& AppKey() const { return appKeyAndroid; }

private:
    std::string appKeyAndroid;
    std::string appKeyIOS;
};

} // namespace Project
