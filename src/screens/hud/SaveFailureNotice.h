#pragma once

#include <optional>

#include "app/localization/LocalizableText.h"
#include "app/saves/SaveFailures.h"
#include "core/time/DateTime.h"
#include "presentation/ui/UIElement.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Project {

/// Tells the player, for a few seconds and over every screen, that the game can't be saved and why. A tap puts it away.
/// It comes back while the saves go on failing, but never sooner than `repeatSeconds` after it last came.
class SaveFailureNotice final : public UIElement, public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    UiElementType ElementType() const override { return UiElementType::GameView; }
    std::vector<KeyValue> LocalizationKeyValue() const override;

private:
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnStart() override;
    void OnHide(TransitionMode mode) override;
    void Tell(SaveFailure failure);
    void Withdraw();
    const LocalizableText& Explanation(SaveFailure failure) const;

    Handle<UIElement> banner;
    Handle<Text> message;
    Handle<Button> dismissButton;
    LocalizableText diskFull;
    LocalizableText folderLocked;
    LocalizableText unknown;
    float showSeconds = 8;
    float repeatSeconds = 45;

    /// On the game's clock, which runs on while the window is away, so that coming back to a failing game tells it.
    std::optional<DateTime> lastTold;
    Subscription withdrawal;
};

} // namespace Project
