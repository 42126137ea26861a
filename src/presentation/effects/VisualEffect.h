#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "presentation/ui/Context.h"

namespace Project {

/// Something short-lived to look at. Most return to the pool when stopped; stopping twice does nothing.
class VisualEffect : public Behaviour {
public:
    virtual void Play(const Context& context = {}) = 0;
    virtual void Stop() = 0;

    VisualEffect& SetPosition(Vec3 position) {
        Object().SetPosition(position);
        return *this;
    }
};

/// An effect that needs a `T`; any other context throws.
template <class T>
class TypedVisualEffect : public VisualEffect {
public:
    void Play(const Context& context) final { PlayWith(context.Require<T>()); }

protected:
    virtual void PlayWith(const T& context) = 0;
};

} // namespace Project
