#pragma once

#include "engine/content/Node.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Reads a template's "rect": distances from the parent's edges, and sizes. An axis that it doesn't mention is kept.
void ReadRect(RectTransform& rect, const Node& node);

} // namespace Engine
