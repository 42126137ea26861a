#pragma once

#include "app/App.h"
#include "app/analytics/GameAnalyticsController.h"

namespace Project {

/// The start-up step that brings the analytics services up.
class InitAnalytics final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override {
        App::GameAnalyticsController().InitializeServices();
        machine.StateCompleted(*this);
    }
};

} // namespace Project
