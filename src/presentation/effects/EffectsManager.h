#pragma once

#include "core/utilities/SingletonBehaviour.h"
#include "engine/content/Asset.h"
#include "presentation/effects/AngrySmileMessage.h"
#include "presentation/effects/VisualEffect.h"

namespace Project {

struct BigNumber;
class IRewardedPromotionSource;
class WorldSpaceEffects;

/// Shows the game's common effects for callers that know nothing of their templates.
class EffectsManager final : public SingletonBehaviour<EffectsManager> {
public:
    void Describe(Fields& fields) override;

    // These three are skipped outside the camera's view.
    void ShowFeeEffect(const BigNumber& amount, Vec3 position, bool isPremium);
    void ShowTentEffect(const BigNumber& amount, Vec3 position);
    /// The puff in which a guest changes clothes.
    void ShowVzhuh(Vec3 position);

    /// The caller stops the fill when the work ends. Null if its template is missing.
    Handle<VisualEffect> ShowProgress(Vec3 position, float duration);
    Handle<VisualEffect> ShowGroupLocationProgress(Vec3 position, float duration);

    /// Skipped when `source`, the promotion that would help, is given and not available.
    void ShowAngrySmile(Handle<SceneObject> target, bool showIfInvisible, const IRewardedPromotionSource* source,
                        AngrySmileMessage message);

    /// Stops every fill and smile.
    void ReleaseEffects();
    /// The end of a session, which leaves the manager nothing to do.
    void Disable() {}

private:
    void ShowCoins(const TemplateRef& effect, const BigNumber& amount, Vec3 position);
    Handle<VisualEffect> ShowInLayer(const TemplateRef& effect, const Context& context);

    Handle<WorldSpaceEffects> worldSpaceEffects;
    TemplateRef trainingSpotFeeEffect;
    TemplateRef premiumFeeEffect;
    TemplateRef tentFeeEffect;
    TemplateRef vzhuhAsset;
    TemplateRef progressEffect;
    TemplateRef groupLocationProgressEffect;
    TemplateRef angrySmileEffect;
};

} // namespace Project
