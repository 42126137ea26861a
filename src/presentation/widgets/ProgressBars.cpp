/*
 * Bars that turn a share from 0 to 1 into the size of a fill. The base class polls its source in
 * OnUpdate and passes the number to SetValue, which each kind of bar draws in its own way.
 */
#include "presentation/widgets/ProgressBars.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"

namespace Project {
namespace {

/// Nothing out of nothing counts as empty.
float Share(float value) {
    return std::isnan(value) ? 0 : Clamp01(value);
}

} // namespace

void ProgressBar::SetProgressSource(std::shared_ptr<const IProgress> value, bool reversed) {
    source = std::move(value);
    reverse = reversed;
    SetEnabled(true);
    // Draws the new source at once, without waiting for the next update.
    OnUpdate();
}

void ProgressBar::RemoveProgress() {
    SetEnabled(false);
    source.reset();
}

void ProgressBar::OnUpdate() {
    // A bar without a source switches off its own updates, until SetProgressSource enables it
    // again.
    if (!source) return SetEnabled(false);
    SetValue(reverse ? 1 - source->Progress() : source->Progress());
}

void RoundedProgressBar::Describe(Fields& fields) {
    fields("back", back);
    fields("frontCircle", frontCircle);
    fields("frontSemicircleMask", frontSemicircleMask);
    fields.Optional("circleDiameter", circleDiameter);
}

void RoundedProgressBar::SetValue(float value) {
    const float width = back->Size().x;
    if (width <= 0) return;

    // In a bar 256 wide with a diameter of 64, a share of 0.25 gives 64 and is long, while 0.2
    // gives 51.2 and uses the mask.
    const bool isLong = Share(value) * width >= circleDiameter;
    frontCircle->Object().SetActive(isLong);
    frontSemicircleMask->Object().SetActive(!isLong);
    // By its anchors, so that the fill stays true when a layout later resizes the bar.
    RectTransform& fill = isLong ? *frontCircle : *frontSemicircleMask;
    fill.SetAnchorMax({Share(value), fill.AnchorMax().y});
}

void StretchProgressBar::Describe(Fields& fields) {
    fields("progressPicture", progressPicture);
    fields("maxWidth", maxWidth);
}

void StretchProgressBar::SetValue(float value) {
    progressPicture->Transform().SetSize(Axis::Horizontal, maxWidth * Share(value));
}

} // namespace Project
