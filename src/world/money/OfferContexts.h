#pragma once

#include "core/Namespaces.h"
#include "engine/base/Enum.h"

namespace Project {

/// Where the offer of the lamb was opened from.
NAMED_ENUM(LambOfferContext, std::int32_t, None = 0, MainScreen, FirstOffer, SecondOffer, Tower);

/// Where the offer of a game without ads was opened from.
NAMED_ENUM(NoAdsOfferContext, std::int32_t, None = 0, MainScreen, FirstOffer, RepeatedOffer, Doghouse);

} // namespace Project
