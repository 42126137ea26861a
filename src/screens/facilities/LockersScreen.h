#pragma once

#include "presentation/ui/UiElementsRoot.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Project {

class LockersRoom;
class PriceButton;
class ProgressBar;

/// Holds the panels of the lockers room.
class LockersRoomScreen final : public GenericUIScreen {
public:
    UiElementType ElementType() const override { return UiElementType::Lockers; }

private:
    void ShowSelf(const Context&, TransitionMode) override {}
    void HideSelf(TransitionMode) override {}
};

/// Sells the next size of the lockers room.
class LockersUpgradePanel final : public UiElementsRoot {
public:
    void Describe(Fields& fields) override;

private:
    void ShowSelf(const Context& context, TransitionMode mode) override;
    void HideSelf(TransitionMode mode) override;
    void SetValues();

    Handle<ProgressBar> progressBar;
    Handle<Text> progressText;
    Handle<PriceButton> priceButton;
    std::shared_ptr<LockersRoom> lockersRoom;
};

} // namespace Project
