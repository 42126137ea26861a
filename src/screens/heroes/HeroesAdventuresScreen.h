#pragma once

#include "presentation/ui/ChildEvents.h"
#include "presentation/ui/UiElementsRoot.h"
#include "screens/heroes/Forward.h"

namespace Project {

/// The heroes on one page and their adventures on the other. Its context is the `Mode` to open in.
class HeroesAdventuresScreen final : public UIElement, public IChildClickHandler<const int> {
public:
    enum class Mode : std::int32_t { Heroes = 0, Adventures = 1 };

    void Describe(Fields& fields) override;
    UiElementType ElementType() const override { return UiElementType::HeroesAdventures; }

    /// Kept while the screen is hidden.
    Mode ScreenMode() const { return screenMode; }
    void OnChildClick(const int& page) override;

private:
    void OnShow(const Context& context, TransitionMode) override;
    void OnHide(TransitionMode) override;
    void ShowPage(Mode page, TransitionMode mode);
    void ShowHeroes(TransitionMode mode);
    void ShowAdventures(TransitionMode mode);

    Handle<Text> heroesTitle;
    Handle<Text> adventuresTitle;
    Handle<UIElement> heroes;
    Handle<UIElement> trainings;
    Handle<UIElement> adventures;
    Handle<UIElement> toHeroes;
    Handle<UIElement> toAdventures;
    Mode screenMode = Mode::Heroes;
};

/// Asks the screen around it for a page.
class ModeButton final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Handle<Button> button;
    int mode = 0;
};

/// Lets the screen show and hide a `ModeButton`.
class SwitchHeroesAdventuresButton final : public SimpleElementsContainer {};

/// The screen for a game without adventures: only the list of heroes.
class HeroScreen final : public GenericUIScreen {
public:
    void Describe(Fields& fields) override;
    UiElementType ElementType() const override { return UiElementType::HeroesAdventures; }

private:
    void ShowSelf(const Context&, TransitionMode) override { heroesTrainingPanel->Show(); }
    void HideSelf(TransitionMode) override { heroesTrainingPanel->Hide(); }

    Handle<UIElement> heroesTrainingPanel;
};

} // namespace Project
