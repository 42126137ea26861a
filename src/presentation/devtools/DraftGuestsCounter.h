#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Behaviour.h"

namespace Project {

/// Writes the number of guests in the city into the text on its object.
class DraftGuestsCounter final : public Behaviour {
    void OnStart() override { StartRoutine(FollowSessions()); }
    Routine FollowSessions();
    void CountNewGuests();
    void Add(int change);

    int guests = 0;
    Subscription counting;
};

} // namespace Project
