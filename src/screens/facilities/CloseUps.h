#pragma once

#include "presentation/audio/SoundType.h"
#include "screens/facilities/LocationElement.h"

namespace Project {

class ActionViewBehaviour;
class LocationBehaviour;

/// Has the close-up camera film the location at work, with its sounds, and follows it from one look to the next.
class LocationActionView final : public LocationElement {
    void OnShow(const LocationPtr& location) override;
    void OnHide(TransitionMode) override { PurgePrevious(); }
    void PurgePrevious();
    Routine ShowActionView(Handle<LocationBehaviour> site);
    void PlaySounds(const ActionViewBehaviour& view);
    void StopSounds();

    /// A change of look destroys it.
    Handle<ActionViewBehaviour> actionView;
    Subscription loading;
    std::vector<SoundType> currentSounds;
};

/// Has the close-up camera film the lockers room.
class LockersRoomActionView final : public UIElement {
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode mode) override;

    Handle<ActionViewBehaviour> actionView;
};

} // namespace Project
