#pragma once

#include "engine/content/Loading.h"
#include "presentation/actionviews/ActionViewBehaviour.h"

namespace Project {

/// A close-up of what stands in the world anyway.
class DummyActionView final : public ActionViewBehaviour {
public:
    void StartAction() override {}
    void StopAction() override {}
    void Unload() override {}
};

/// A close-up of one model, which it loads under itself.
class StaticActionView : public ActionViewBehaviour {
public:
    void Describe(Fields& fields) override;

    void StartAction() override;
    void StopAction() override {}
    void Unload() override { assetHandle.Release(); }

private:
    void OnDestroy() override { Unload(); }

    TemplateRef asset;
    InstanceLoading assetHandle;
};

/// The same close-up under its other name.
class AddressableActionView final : public StaticActionView {};

} // namespace Project
