/*
 * Draws the hero places on an adventure card and runs the floating list that fills or empties
 * them. A slot panel redraws itself whenever its adventure's hero or status stream fires, and
 * passes a tap upwards as a child click. The selector is shown with an `AssignHeroContext`: it
 * fills its rows, waits a frame for the layout and then moves itself beside the slot. Taps on its
 * rows come back through `OnChildClick`, which changes the adventure and closes the list. The
 * selector does not touch the slot panel; the two meet only in the adventure they share.
 */
#include "screens/adventures/HeroSlots.h"

#include <algorithm>

#include "app/Game.h"
#include "engine/content/Cloning.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "visitors/heroes/HeroesMechanic.h"
#include "visitors/heroes/SkillsConfig.h"

namespace Project {

namespace {

// A row that is not needed is hidden by force, because a plain hide would leave its object active
// and taking up space in the list.
void ShowRowIf(bool shown, SelectorRow& row) {
    if (shown) return row.Show();
    row.Hide(TransitionMode::Force);
}

} // namespace

// Needs a non-null adventure. A default slot has index -1, which the cast turns into the largest
// `size_t`, so `at` throws instead of reading out of bounds.
SkillType HeroSlot::GetSkillType() const {
    return adventure->Requirements().at(static_cast<std::size_t>(index)).skillType;
}

HeroPtr HeroSlot::GetHero() const {
    return adventure->Requirements().at(static_cast<std::size_t>(index)).hero;
}

void AssignHeroPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("skillsConfig", skillsConfig);
    fields("background", background);
    fields("skillPicture", skillPicture);
    fields.Optional("skillBackground", skillBackground);
    fields("heroPortrait", heroPortrait);
    fields("portraitBackground", portraitBackground);
    fields("statePicture", statePicture);
    fields("addHero", addHero);
    fields("replaceHero", replaceHero);
    fields("text", text);
    fields("assignButton", assignButton);
    fields("desiredSelectorPosition", desiredSelectorPosition);
}

void AssignHeroPanel::OnStart() {
    // This subscription outlives each hide, so the conditions are tested at the moment of the tap.
    // The slot has no adventure while the panel is hidden, hence the null check.
    const auto report = [this] {
        if (slot.adventure && slot.adventure->CanOperateWithHeroes()) ReportChildClick(*this);
    };
    assignButton->Clicked.Subscribe(report).AddTo(*this);
}

// The slot is stored before subscribing, since `Evaluate` reads it and may run at once. Nothing
// here calls `Evaluate` directly, so even the first drawing has to come from the merged stream.
void AssignHeroPanel::OnShow(const HeroSlot& context) {
    Object().SetActive(true);
    slot = context;
    const Stream<> changes = slot.adventure->HeroStateChanged.Merge(slot.adventure->Status().AsUnit());
    changes.UntilPurge(*this).Subscribe([this] { Evaluate(); });
}

// Clearing the slot lets go of the adventure and makes the tap handler ignore late taps. Without
// force the object stays active.
void AssignHeroPanel::OnHide(TransitionMode mode) {
    heroPortrait.Purge();
    slot = {};
    if (mode == TransitionMode::Force) Object().SetActive(false);
}

// One null test on the hero drives the whole look. An empty slot shows the skill picture and the
// add icon; a filled one shows the portrait and the replace icon.
void AssignHeroPanel::Evaluate() {
    const auto hero = slot.GetHero();
    text->Set(skillsConfig->SkillName(slot.GetSkillType()));
    background->SetColour(hero ? portraitBackground : skillBackground);
    skillPicture->SetSprite(skillsConfig->Enabled(slot.GetSkillType()));
    skillPicture->SetEnabled(!hero);
    heroPortrait.GetImage()->SetEnabled(hero != nullptr);
    if (hero) heroPortrait.Load(hero->Settings().portrait);
    statePicture->SetSprite(hero ? replaceHero : addHero);
    // The same condition guards the tap in `OnStart`, so the icon is visible just when a tap would
    // be reported.
    statePicture->SetEnabled(slot.adventure->CanOperateWithHeroes());
}

void SelectorRow::OnHide(TransitionMode mode) {
    if (mode == TransitionMode::Force) Object().SetActive(false);
}

void RemoveHeroPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("removeButton", removeButton);
}

void RemoveHeroPanel::OnStart() {
    removeButton->Clicked.Subscribe([this] { ReportChildClick(*this); }).AddTo(*this);
}

void SelectHeroPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("skillsConfig", skillsConfig);
    fields("heroButton", heroButton);
    fields("portrait", portrait);
    fields("heroInfo", heroInfo);
    fields("onAdventure", onAdventure);
}

void SelectHeroPanel::OnStart() {
    heroButton->Clicked.Subscribe([this] { ReportChildClick(*this); }).AddTo(*this);
}

void SelectHeroPanel::OnShow(const Context& context, TransitionMode mode) {
    SelectorRow::OnShow(context, mode);
    const auto skill = context.Require<HeroSkill>();
    hero = skill.hero;
    portrait.Load(hero->Settings().portrait);

    // The selector leaves out picked heroes, but others that are not available still get a row.
    // Theirs cannot be tapped and has the `onAdventure` text where the value would be. An
    // available hero with 7 in an ordinary skill shows "7" under the name; in a special skill, the
    // `maxSpecialSkill` text.
    const bool available = hero->HeroAvailability() == HeroAvailability::Available;
    const std::string value = SkillsExtensions::IsSpecial(skill.skillType) ? skillsConfig->maxSpecialSkill.Localize()
                                                                           : std::to_string(skill.value);
    heroInfo->Set(hero->Settings().heroName.Localize() + "\n" + (available ? value : onAdventure.Localize()));
    heroButton->SetInteractable(available);
}

void SelectHeroPanel::OnHide(TransitionMode mode) {
    portrait.Purge();
    hero.reset();
    SelectorRow::OnHide(mode);
}

void AssignHeroSelector::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("hideCatcher", hideCatcher);
    fields("removePanel", removePanel);
    fields("noHeroesPanel", noHeroesPanel);
    fields("rowTemplate", rowTemplate);
    fields("selectPanelsRoot", selectPanelsRoot);
    fields("selector", selector);
    fields("selectorArea", selectorArea);
    fields("selectorCanvasGroup", selectorCanvasGroup);
}

void AssignHeroSelector::OnChildClick(SelectHeroPanel& row) {
    if (!context) return;
    // Has to come before `Hide`, which empties both the context and the hero that the row holds.
    context->adventure->AssignHero(row.GetHero(), context->index);
    Hide();
}

void AssignHeroSelector::OnChildClick(RemoveHeroPanel&) {
    // Rows stay active during an unforced hide, so a tap can still arrive after the context has
    // been cleared.
    if (!context) return;
    context->adventure->DismissHero(context->index, true);
    Hide();
}

void AssignHeroSelector::OnShow(const AssignHeroContext& value) {
    context = value;
    hideCatcher->SetEnabled(true);

    const bool filled = value.GetHero() != nullptr;
    ShowRowIf(filled, *removePanel);
    const std::size_t candidates = ShowCandidates(value.GetSkillType());
    // Filled slot, no candidates: only the remove row. Empty slot, no candidates: only this one.
    // Empty slot, three candidates: just the three hero rows.
    ShowRowIf(candidates == 0 && !filled, *noHeroesPanel);

    // The box has its size only once it has been laid out with the new rows.
    selectorCanvasGroup->SetAlpha(0);
    // Drops a wait left from an earlier show, so that opening twice within a frame leaves a single
    // `Place` pending.
    placing.Dispose();
    placing = Frame::AfterFrames(1, [this] { Place(); }).AddTo(*this);
}

// `Place` dereferences the context unchecked, so the pending call must be cancelled whenever the
// context is reset. The rows are hidden without force, whatever mode is passed in.
void AssignHeroSelector::OnHide(TransitionMode) {
    context.reset();
    placing.Dispose();
    hideCatcher->SetEnabled(false);
    for (auto row = selectPanels.rbegin(); row != selectPanels.rend(); ++row) (*row)->Hide();
    removePanel->Hide();
    noHeroesPanel->Hide();
}

std::size_t AssignHeroSelector::ShowCandidates(SkillType skillType) {
    std::vector<HeroSkill> candidates;
    for (const auto& hero : Game::HeroesMechanic().GetHeroesWithSkill(skillType)) {
        if (hero->HeroAvailability() != HeroAvailability::Picked) candidates.push_back(hero->SkillInfo(skillType));
    }
    // Highest value first, with ties in the order the mechanic gave: A3, B5, C3 becomes B5, A3,
    // C3.
    std::ranges::stable_sort(candidates, std::greater{}, &HeroSkill::value);

    // Rows are kept for reuse and only ever added. With five rows and three candidates, the last
    // two are hidden by force below.
    while (selectPanels.size() < candidates.size()) {
        selectPanels.push_back(Instantiate(rowTemplate, selectPanelsRoot)->Get<SelectHeroPanel>());
    }
    for (std::size_t i = 0; i < selectPanels.size(); ++i) {
        if (i < candidates.size()) {
            selectPanels[i]->Show(candidates[i]);
        } else {
            selectPanels[i]->Hide(TransitionMode::Force);
        }
    }
    return candidates.size();
}

// World y grows upwards and the pivot is the top left corner, so the box reaches right and down
// from the target. In an area from 0 to 100 on both axes, a box 30 wide and 40 high aimed at (90,
// 20) lands at (70, 40), touching the right and bottom edges.
void AssignHeroSelector::Place() {
    const Rect area = selectorArea->WorldRect();
    const Vec2 size = selector->WorldRect().Size();
    const Vec2 target = context->panelTransform->WorldRect().Centre();
    // Of a box that is too large for the area, the top left stays in view.
    const float left = std::max(std::min(target.x, area.max.x - size.x), area.min.x);
    const float top = std::min(std::max(target.y, area.min.y + size.y), area.max.y);
    selector->Object().SetPosition({left, top, 0});
    // Visible again only after the move, so the box is not seen in its old place.
    selectorCanvasGroup->SetAlpha(1);
}

} // namespace Project
