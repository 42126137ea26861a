#pragma once

#include "engine/base/Enum.h"

namespace Engine {

NAMED_ENUM(Ease, std::uint8_t, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
           InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc,
           OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
           InOutBounce);

/// Exactly 0 at the start and 1 at the end; some eases overshoot on the way.
float Eased(Ease ease, float progress);

} // namespace Engine
