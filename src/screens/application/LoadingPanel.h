#pragma once

#include "app/localization/LocalizableText.h"
#include "presentation/ui/UIElement.h"

namespace Engine {
class Text;
}

namespace Project {

class ProgressBar;

/// The loading screen's bar and caption. It has both only when it is shown for an `IProgress`.
class LoadingPanel final : public UIElement, public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    std::vector<KeyValue> LocalizationKeyValue() const override { return {loadingEntry.LocalizationKeyValue()}; }

private:
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode mode) override;

    Handle<ProgressBar> progressBar;
    Handle<Text> loadingText;
    LocalizableText loadingEntry;
};

} // namespace Project
