#pragma once

#include <memory>

#include "core/controllers/MainController.h"
#include "core/entities/Dimension.h"
#include "core/states/StackState.h"

namespace Project {

/// What the application keeps apart from any game.
class ApplicationState final : public IBinarySerializable {
public:
    Dimension& Application() const { return *application; }
    /// Never saved.
    Dimension& Temp() const { return *temp; }

    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

private:
    std::shared_ptr<Dimension> application = std::make_shared<Dimension>(DimensionName::Application);
    std::shared_ptr<Dimension> temp = std::make_shared<Dimension>(DimensionName::AppTemp);
};

/// Stands for the player in the application state.
class UserDataController final : public MainController {};

/// Reads the application state's file, or starts afresh if there is no good one.
class LoadOrCreateAppState final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

/// Writes the application state's file. A failure stops nothing: it is logged, and noted in `SaveFailures`.
class SaveApplicationState final : public InstantState {
public:
    static void Save();
    void Enter(IStackStateMachine& machine) override;
};

} // namespace Project
