/*
 * Lists the presentation layer's classes in the `Types` registry that the caller passes in.
 * RegisterPresentation is the one entry point and calls a helper for each area, with the widgets
 * listed in a Register of their own. The helpers share nothing but that registry, and each takes
 * its classes as template arguments, so a new class needs both its header included above and its
 * name in one of the lists.
 */
#include "presentation/Register.h"

#include "core/serialization/RegisterAliases.h"
#include "presentation/actionviews/SimpleActionViews.h"
#include "presentation/actionviews/SpotActionView.h"
#include "presentation/actionviews/UiActionViewCamera.h"
#include "presentation/audio/LocationSoundsComponent.h"
#include "presentation/audio/MusicTypeStep.h"
#include "presentation/audio/PlaySoundUiElementHandler.h"
#include "presentation/camera/CameraTarget.h"
#include "presentation/camera/TouchCamera.h"
#include "presentation/cutscenes/CreativeInitializer.h"
#include "presentation/cutscenes/FocusCamera.h"
#include "presentation/cutscenes/StartTrainingCutscene.h"
#include "presentation/devtools/DraftGuestsCounter.h"
#include "presentation/devtools/DraftTools.h"
#include "presentation/effects/AngrySmileEffect.h"
#include "presentation/effects/CoinEffects.h"
#include "presentation/effects/EffectTriggers.h"
#include "presentation/effects/EffectsManager.h"
#include "presentation/effects/FillEffects.h"
#include "presentation/effects/MovingEffects.h"
#include "presentation/effects/ParticleEffects.h"
#include "presentation/ui/ElementButtons.h"
#include "presentation/ui/UiElementsRoot.h"
#include "presentation/ui/UiManager.h"
#include "presentation/ui/handlers/CanvasHandlers.h"
#include "presentation/ui/handlers/DecorationHandlers.h"
#include "presentation/ui/handlers/ObjectHandlers.h"
#include "presentation/ui/handlers/ScreenHandlers.h"
#include "presentation/ui/handlers/TransitionHandlers.h"
#include "presentation/widgets/Register.h"

namespace Project {
namespace {

// The split into several `Add` calls only groups the names; they all go into the same registry.
void RegisterElements(Types& types) {
    types.Add<UiManager, GenericElementsContainer, SimpleElementsContainer, UiElementWithType, HideInvoker,
              ShowElementsButton>();
    types.Add<SimpleShowHandler, SimpleHideHandler, SceneObjectShowHandler, SceneObjectHideHandler,
              SceneObjectsShowHideHandler, DestroyHideHandler, BehavioursEnablerShowHandler,
              BehavioursDisablerHideHandler>();
    types.Add<CanvasShowHandler, CanvasHideHandler, CanvasShowHideHandler>();
    types
        .Add<TweenShowHandler, TweenHideHandler, OverlapShowHideHandler, UiGradientShowHandler, RebuildLayoutHandler>();
    types.Add<NotifyParentsOnShowOnHide, UiElementTypeShowHideHandler, HideOnBackButton, CameraToggleShowHideHandler,
              ShadeWorldShowHideHandler, ShowWorldAgainShowHandler, RestoreZoomHideHandler>();
    // `CanvasGroupShowHideHandler` and `CanvasGroupShowHideHandlerV2` are separate classes, so
    // each needs its own entry.
    types.Add<ScaleShowHideHandler, CanvasGroupShowHideHandler, CanvasGroupShowHideHandlerV2,
              AnchorsTransitionShowHideHandler>();
}

void RegisterCameras(Types& types) {
    types.Add<CameraMovementController, CameraZoomController, CameraTarget, CameraTargetsTags>();
    // ActionViewBehaviour is absent because it is abstract and cannot be created.
    // AddressableActionView adds nothing to StaticActionView but is a type of its own, so both are
    // listed.
    types.Add<UiActionViewCamera, DummyActionView, StaticActionView, AddressableActionView, SpotActionView>();
    types.Add<FocusCamera, StartTrainingCutscene, CreativeInitializer>();
}

void RegisterEffects(Types& types) {
    types.Add<EffectsManager, WorldSpaceEffects, TossACoinEffect, FoodTentCoinEffect, FillImageEffect,
              FillImageEffectV2, AngrySmileEffect, StickyEffect, MoveByWaypointsEffect, SimpleParticlesEffect,
              VzhuhEffect, MagnetParticles, EffectClickHandler, TweenAnimationActivator>();
}

void RegisterSounds(Types& types) {
    types.Add<Audio, PlaySoundUiElementHandler, MusicTypeStep>();
    // This one goes through RegisterAliases instead of a plain `Add`, so it does not belong in the
    // list above.
    RegisterAliases<LocationSoundsComponent>(types);
}

// Registered unconditionally, like the rest: no build flag or setting is consulted here.
void RegisterDeveloperTools(Types& types) {
    types.Add<DraftFpsCounter, DraftGuestsCounter, BonesTest, DraftEquipItem, DraftPathMove, DraftStringTest,
              LightDirection>();
}

} // namespace

void RegisterPresentation(Types& types) {
    RegisterElements(types);
    RegisterWidgets(types);
    RegisterCameras(types);
    RegisterEffects(types);
    RegisterSounds(types);
    RegisterDeveloperTools(types);
}

} // namespace Project
