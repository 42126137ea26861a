#pragma once

#include "core/Namespaces.h"
#include "engine/reactive/Reactive.h"

namespace Project {

/// The screen that covers the arrival in a new city. The relocation ends when it may be taken away.
class IRelocationCurtain {
public:
    virtual ~IRelocationCurtain() = default;

    Reactive<bool> CanBeHidden;
};

/// Takes the current city down and brings the next one up. If that fails, the game is loaded again from its saves.
void RunRelocation();

} // namespace Project
