#pragma once

#include "core/controllers/MainController.h"
#include "core/states/StackState.h"
#include "engine/reactive/Reactive.h"
#include "world/cities/Facility.h"
#include "world/entrances/EntranceComponents.h"

namespace Project {

class EntranceBehaviour;
class IAgent;
class QueueController;

/// One gate, which lets guests in one at a time and has a queue of its own.
class Entrance final : public MainController, public IAgentStateSource {
public:
    void SetEntity(const EntityPtr& value) override;
    void Initialize() override;

    const EntranceSettingsComponent& Settings() const { return *settings; }
    EntranceStatus Status() const { return status->status; }
    void SetStatus(EntranceStatus value) { status->status = value; }
    BigNumber PurchaseCost() const { return settings->cost; }
    /// In seconds.
    float EnteringTime() const { return 60 / Grade.Value().guestsPerMinute; }

    int QueueLength() const;
    const Reactive<int>& QueueLengthReactive() const;
    /// Those who queue and the one at the gate.
    int TotalGuests() const { return QueueLength() + (isEntranceFree ? 0 : 1); }

    bool CanAccomodateGuest(IAgent& agent) const;
    StatePtr AccommodateGuest(IAgent& agent);
    /// The guest at the gate has paid, and the next may come.
    void FreeEntrance();

    bool Open();
    void Upgrade();
    void OnInstantEnterBoostStarted();
    void OnInstantEnterBoostFinished();

    Reactive<EntranceGrade> Grade;

private:
    void PrimeInitialization() override;

    std::shared_ptr<EntranceSettingsComponent> settings;
    std::shared_ptr<EntranceStatusComponent> status;
    Handle<QueueController> queueController;
    Handle<EntranceBehaviour> entranceBehaviour;
    bool isEntranceFree = true;
};

} // namespace Project
