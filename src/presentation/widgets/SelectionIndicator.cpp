/*
 * Keeps a row of images, one for each page, and gives the chosen one a different sprite.
 */
#include "presentation/widgets/SelectionIndicator.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Project {

void SimpleSelectionIndicator::Describe(Fields& fields) {
    fields.Optional("indicators", indicators);
    fields("indicatorTemplate", indicatorTemplate);
    fields("inactive", inactive);
    fields("selected", selected);
}

void SimpleSelectionIndicator::SetTotal(int total) {
    while (std::ssize(indicators) < total) indicators.push_back(Instantiate(indicatorTemplate, &Object()));
    // Surplus images are switched off and kept, so going from 5 pages to 3 and back creates
    // nothing.
    for (int i = 0; i < std::ssize(indicators); ++i) indicators[i]->Object().SetActive(i < total);
}

void SimpleSelectionIndicator::SetSelected(int index) {
    // An index past the end keeps the old selection, while a negative one matches no image and
    // makes them all inactive.
    if (index >= std::ssize(indicators)) return;
    for (int i = 0; i < std::ssize(indicators); ++i) indicators[i]->SetSprite(i == index ? selected : inactive);
}

} // namespace Project
