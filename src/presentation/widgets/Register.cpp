/*
 * Enters the buttons, bars, toggles, transitions and decorations in the type registry that the
 * caller passes in.
 */
#include "presentation/widgets/Register.h"

#include "presentation/ui/AnimatedElements.h"
#include "presentation/ui/ColorsLibrary.h"
#include "presentation/ui/TechUi.h"
#include "presentation/ui/UiEffects.h"
#include "presentation/ui/buttons/ButtonTransitions.h"
#include "presentation/widgets/PaymentButtons.h"
#include "presentation/widgets/PriceButtons.h"
#include "presentation/widgets/ProgressBars.h"
#include "presentation/widgets/SelectionIndicator.h"
#include "presentation/widgets/TimerText.h"
#include "presentation/widgets/Toggles.h"

namespace Project {

void RegisterWidgets(Types& types) {
    // PriceButton and GemsButton are left out because they have pure virtual methods and can't be
    // created; their final subclasses stand here instead.
    types.Add<RegularPriceButton, StickyPriceButton, RegularGemsButton, AdsButton, PurchaseButton>();
    // ProgressBar and SelectionIndicator are abstract too, so only the classes that implement them
    // are listed. Each class is a template argument, which is why its header is included above.
    types.Add<RoundedProgressBar, StretchProgressBar, TimerText, SimpleSelectionIndicator>();
    types.Add<TransitionButton, OnOffButton, RadioButton, RadioButtonsGroup>();
    types.Add<AlphaTransition, AudioTransition, ColorTransition, FontMaterialTransition, MoveTargetTransition>();
    types.Add<ScaleTransition, SpriteSwapTransition, TintTransition, ToggleImageTransition, EffectModeTransition>();
    types.Add<GradientTween, RotationPingPong, RotationTween, ScaleTween, TweenAnimationsUIElement, ParticlesElement>();
    types.Add<ColorsLibrary, LibraryColorPicker, PaletteColorPicker, UIGradientSimple, UIGradientComplex>();
    types.Add<OnePixelLine, DragBlocker, TechUi, TechButton, LocalizationDropdown>();
}

} // namespace Project
