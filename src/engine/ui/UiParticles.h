#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

/// Draws the flat particle system of its own object as part of the interface.
class UiParticles final : public Graphic {
    void Build(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) override;
    bool IsMeshStale() const override { return true; }
};

} // namespace Engine
