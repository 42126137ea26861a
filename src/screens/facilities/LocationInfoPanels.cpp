/*
 * Fills three small panels from a location. The reward panel reads its factor once per showing,
 * whereas the income and grade panels subscribe until they are purged and write their texts in the
 * callbacks. The grade panel goes through a routine, since the behaviour may not have its grade
 * yet.
 */
#include "screens/facilities/LocationInfoPanels.h"

#include <fmt/format.h>

#include "app/App.h"
#include "app/localization/CommonLocalizationKeys.h"
#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/locations/GradeBehaviour.h"
#include "world/locations/LocationArchetype.h"
#include "world/locations/LocationBehaviour.h"
#include "world/locations/LocationInstance.h"

namespace Project {

void LocationRewardPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("picture", picture);
    fields("text", text);
}

void LocationRewardPanel::OnShow(const Context& context, TransitionMode) {
    const float factor = context.Require<LocationPtr>()->Archetype()->RewardFactor.Value();
    // A factor of 1 or less hides the picture and the text. 1.5 reads "X 1.5" and 2 reads "X 2",
    // as the g format drops trailing zeros.
    picture->SetEnabled(factor > 1);
    text->SetEnabled(factor > 1);
    if (factor > 1) text->Set(fmt::format("X {:g}", factor));
}

void LocationIncomePanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("price", price);
    fields("income", income);
}

void LocationIncomePanel::OnShow(const LocationPtr& location) {
    location->IncomePerMinute.UntilPurge(*this).Subscribe([this](BigNumber amount) {
        price->Set(income.Localize() + " " + amount.ShortNameWithCoin() + App::CommonLocalizationKeys().PerMinute());
    });
}

void GradeInfoPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("gradeName", gradeName);
    fields("gradeDescription", gradeDescription);
}

void GradeInfoPanel::OnShow(const LocationPtr& location) {
    location->CurrentGrade.UntilPurge(*this).Subscribe([this, site = location->LocationBehaviour()] {
        // Ends a wait begun for an earlier grade, so that two routines never write the texts at
        // once.
        loading.Dispose();
        loading = StartRoutine(UpdateValues(site));
    });
}

Routine GradeInfoPanel::UpdateValues(Handle<LocationBehaviour> site) {
    while (site && !site->CurrentGrade()) co_await Wait::NextFrame();
    // The loop also ends when the site is gone, and then there is no grade to read.
    if (!site) co_return;
    gradeName->Set(site->CurrentGrade()->Header());
    gradeDescription->Set(site->CurrentGrade()->Description());
}

} // namespace Project
