#pragma once

#include "core/Namespaces.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Project {

/// The camera that films an action view for the screen that is open.
class UiActionViewCamera final : public Behaviour {
public:
    /// A size of 0 or less keeps the present one.
    void Activate(Vec3 worldPosition, float orthographicSize);
    void Deactivate();

private:
    void OnStart() override;
};

} // namespace Project
