#pragma once

#include "presentation/ui/UiElementsRoot.h"
#include "world/realm/Relocation.h"

namespace Project {

/// The voyage to a new city, which lasts a few seconds unless it is skipped.
class RelocationLoadingScreen final : public GenericUIScreen, public IRelocationCurtain {
public:
    void Describe(Fields& fields) override;
    UiElementType ElementType() const override { return UiElementType::RelocationLoading; }

private:
    void ShowSelf(const Context& context, TransitionMode mode) override;
    void HideSelf(TransitionMode mode) override;
    void Arrive();

    float durationSecs = 5;
    Handle<Button> skipButton;

    bool isSailing = false;
    Lifetime waiting;
};

} // namespace Project
