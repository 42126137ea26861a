/*
 * Asks for an autosave ten frames after the element hides; the game cycle controller drops the
 * request unless a session is active and saving is allowed at that later moment.
 */
#include "app/cycle/SaveGameHideHandler.h"

#include "app/App.h"
#include "app/cycle/GameCycleController.h"
#include "engine/content/Fields.h"
#include "engine/scene/Frame.h"

namespace Project {

void SaveGameHideHandler::Describe(Fields& fields) {
    ElementHideHandler::Describe(fields);
    fields.Optional("saveToCloud", saveToCloud);
}

void SaveGameHideHandler::OnHide(UIElement&, TransitionMode) {
    constexpr int FramesToLetItClose = 10;
    Frame::AfterFrames(FramesToLetItClose,
                       [toCloud = saveToCloud] { App::GameCycleController().TryCreateAutoSave(toCloud, false); });
}

} // namespace Project
