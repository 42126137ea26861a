#pragma once

#include "core/Namespaces.h"
#include "engine/ui/Canvas.h"

namespace Core {

/// Makes a group opaque and touchable.
inline void Show(CanvasGroup& group) {
    group.SetAlpha(1);
    group.interactable = group.blocksRaycasts = true;
}

/// Makes a group invisible, and lets pointers through it.
inline void Hide(CanvasGroup& group) {
    group.SetAlpha(0);
    group.interactable = group.blocksRaycasts = false;
}

} // namespace Core
