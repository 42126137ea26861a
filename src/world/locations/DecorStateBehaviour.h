#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Behaviour.h"

namespace Project {

/// The root of a decoration that stands for one state of a facility, such as a gate's being open.
class DecorStateBehaviour : public Behaviour {
public:
    virtual void Load() {}
    virtual void Unload() { Object().Destroy(); }
};

} // namespace Project
