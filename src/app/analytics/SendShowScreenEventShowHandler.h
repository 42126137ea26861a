#pragma once

#include "app/analytics/AppEvents.h"
#include "presentation/ui/ElementHandlers.h"
#include "presentation/ui/UIElement.h"

namespace Project {

/// Reports each time that its element opens.
class SendShowScreenEventShowHandler final : public ElementShowHandler {
public:
    void OnShow(UIElement& element, TransitionMode) override {
        ShowScreenEvent(EnumName(element.ElementType())).AutoLog();
    }
};

} // namespace Project
