#pragma once

#include "core/Namespaces.h"
#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

namespace Project {

/// A place that scenarios and flows point the camera at by its tag.
class CameraTarget final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    std::string cameraTargetTag;

private:
    // A city's flow may ask for its targets before they start, and those of the game scene are older than the
    // controller.
    void OnCreated() override { Register(); }
    void OnStart() override { Register(); }
    void OnDestroy() override;
    void Register();
};

/// The tags that designers may choose from.
class CameraTargetsTags final : public Asset {
public:
    void Describe(Fields& fields) override;

    const std::vector<std::string>& GetValues() const { return tags; }
    void Order() { std::ranges::sort(tags); }

private:
    std::vector<std::string> tags;
};

} // namespace Project
