#pragma once

#include "core/Host.h"

namespace Project {

/// Answers the framework's questions from `App` and `Game`.
class AppHost final : public Host {
public:
    Dimension* FindDimension(DimensionName name) override;
    MessageBroker& AppBroker() override;
    MessageBroker* GameBroker() override;
    int Version() const override;
    Handle<SceneInfoBehaviour> SceneLinks() const override;
    std::string Localize(std::string_view key) const override;
};

} // namespace Project
