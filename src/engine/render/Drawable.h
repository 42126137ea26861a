#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

class DrawList;

/// A behaviour that cameras see while it is enabled.
class Drawable : public Behaviour {
public:
    virtual void Draw(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;

    std::size_t slot = 0;
};

/// Marks a behaviour that never moves, hides or changes its object, so that the object's shapes may still be merged.
class IStationary {
public:
    virtual ~IStationary() = default;
};

} // namespace Engine
