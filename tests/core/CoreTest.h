#pragma once

#include <map>
#include <memory>

#include "core/Host.h"
#include "core/Register.h"
#include "core/assets/AssetSystem.h"
#include "core/entities/Dimension.h"
#include "core/links/SceneObjectLinks.h"
#include "engine/reactive/MessageBroker.h"
#include "support/EngineTest.h"

namespace Testing {

/// Stands in for the application: five empty dimensions, two brokers, and texts that are their own keys.
class TestHost final : public Core::Host {
public:
    TestHost() {
        using enum Core::DimensionName;
        for (const auto name : {Application, AppTemp, General, GameTemp, Realm1}) {
            dimensions[name] = std::make_shared<Core::Dimension>(name);
        }
    }

    void Shutdown() override { dimensions.clear(); }

    Core::Dimension* FindDimension(Core::DimensionName name) override { return dimensions[name].get(); }
    Engine::MessageBroker& AppBroker() override { return appBroker; }
    Engine::MessageBroker* GameBroker() override { return &gameBroker; }
    int Version() const override { return 11600; }
    Engine::Handle<Core::SceneInfoBehaviour> SceneLinks() const override { return sceneLinks; }
    std::string Localize(std::string_view key) const override { return std::string(key); }

    std::map<Core::DimensionName, std::shared_ptr<Core::Dimension>> dimensions;

private:
    Engine::MessageBroker appBroker;
    Engine::MessageBroker gameBroker;
    Engine::Handle<Core::SceneInfoBehaviour> sceneLinks =
        Engine::SceneObject::Create("Scene")->Add<Core::SceneInfoBehaviour>();
};

/// The framework with its types registered and `General` as the current dimension.
class CoreTest : public EngineTest {
protected:
    CoreTest() : host(runtime->Add<Core::Host, TestHost>()) {
        Core::RegisterCore(Types());
        Core::Dimension::SetCurrent(&General());
    }

    Core::Dimension& General() { return *host.dimensions.at(Core::DimensionName::General); }

    /// Call it after defining content, since it lists the assets that exist by then.
    static void StartAssetSystem() { Engine::SceneObject::Create("Assets")->Add<Core::AssetSystem>()->Initialize(); }

    TestHost& host;
};

} // namespace Testing
