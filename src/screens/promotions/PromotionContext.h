#pragma once

#include "presentation/ui/Context.h"
#include "world/promotions/IRewardedPromotionSource.h"

namespace Project {

/// The promotion that a context holds, or null. The patron is a scene behaviour; the others are shared controllers.
inline IRewardedPromotionSource* PromotionOf(const Context& context) {
    if (const auto behaviour = context.As<Handle<IRewardedPromotionSource>>()) return behaviour.Get();
    return context.As<std::shared_ptr<IRewardedPromotionSource>>().get();
}

} // namespace Project
