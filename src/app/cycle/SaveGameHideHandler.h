#pragma once

#include "presentation/ui/ElementHandlers.h"

namespace Project {

/// Autosaves shortly after its screen closes.
class SaveGameHideHandler final : public ElementHideHandler {
public:
    void Describe(Fields& fields) override;
    void OnHide(UIElement& element, TransitionMode mode) override;

private:
    bool saveToCloud = true;
};

} // namespace Project
