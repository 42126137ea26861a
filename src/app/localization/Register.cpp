/*
 * Registers the localization types and a finishing step for the templates' marked texts.
 */
#include "app/localization/Register.h"

#include "app/localization/CommonLocalizationKeys.h"
#include "app/localization/LocalizationController.h"
#include "app/localization/LocalizationSource.h"
#include "app/localization/TextScripts.h"
#include "core/serialization/RegisterAliases.h"

namespace Project {

void RegisterLocalization(Types& types) {
    RegisterAliases<LocalizationController, CommonLocalizationKeys>(types);
    types.Add<LocalizationSettings, LocalizationSource, Texts, FontsList>();
    types.Add<StaticLocalizableText, CompositeLocalizableText, RichLocalizableText, TextComponentLocalized,
              LocalizationDraftBehaviour>();
    // This step gives "@Some.Key" its meaning; without it no script would be attached and the mark
    // would stay in the text.
    types.AddFinisher(StaticLocalizableText::AttachToMarkedTexts);
}

} // namespace Project
