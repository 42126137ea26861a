#pragma once

#include "core/Namespaces.h"
#include "engine/content/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Project {

/// Where something stands while an offer is up, and where it goes when the offer is gone.
struct PromotionPositionInfo {
    void Describe(Fields& fields) {
        fields("showPosition", showPosition);
        fields("hidePosition", hidePosition);
    }

    Handle<RectTransform> showPosition;
    Handle<RectTransform> hidePosition;
};

} // namespace Project
