#pragma once

#include <string>

#include "core/Namespaces.h"
#include "engine/scene/Behaviour.h"

namespace Project {

/// Makes the button on its object open a web address. "privacy", "store", "social" and "community" stand for those
/// links of the settings, and the button goes away if the settings don't give one.
class UrlButton final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    std::string url;
};

} // namespace Project
