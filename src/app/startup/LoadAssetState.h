#pragma once

#include <functional>
#include <memory>

#include "core/states/StackState.h"
#include "engine/content/Loading.h"

namespace Project {

/// Loads an asset in the background, hands the finished load to a setter, and completes.
template <class T>
class LoadAssetState final : public InstantState {
public:
    using Setter = std::function<void(Loading<std::shared_ptr<T>>)>;

    LoadAssetState(AssetRef<T> address, Setter setter) : address(std::move(address)), setter(std::move(setter)) {}

    void Enter(IStackStateMachine& machine) override {
        loading = LoadAsync(address);
        loading.Then([this, held = machine.Hold()](const auto&) {
            setter(loading);
            held.Complete();
        });
    }

private:
    AssetRef<T> address;
    Setter setter;
    Loading<std::shared_ptr<T>> loading;
};

} // namespace Project
