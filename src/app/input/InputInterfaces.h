#pragma once

#include "core/Namespaces.h"
#include "engine/reactive/Subscription.h"

namespace Project {

/// Something that the back button closes. Destroying it unregisters it.
class IBackButtonHandler {
public:
    IBackButtonHandler() = default;
    /// A copy starts unregistered.
    IBackButtonHandler(const IBackButtonHandler&) {}
    IBackButtonHandler& operator=(const IBackButtonHandler&) { return *this; }
    virtual ~IBackButtonHandler() { registration.Dispose(); }

    /// The handler has been unregistered by now; one that wants to stay registers again.
    virtual void OnBackButton() = 0;

private:
    friend class InputController;

    Subscription registration;
};

/// A behaviour that wants to know when restricted input starts and stops letting touches reach it.
class IRestricted {
public:
    virtual ~IRestricted() = default;
    virtual void OnAllowed() = 0;
    virtual void OnRestricted() = 0;
};

} // namespace Project
