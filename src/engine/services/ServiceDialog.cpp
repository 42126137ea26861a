/*
 * Passes every key pressed while the dialog is enabled to OnBack, and makes sure that only one
 * dismissal counts.
 */
#include "engine/services/ServiceDialog.h"

namespace Engine {

void ServiceDialog::OnEnable() {
    PointerInputModule::OnEnable();
    Use<Input>().InterceptKeys([this](Key) { OnBack(); }).AddTo(whileShown);
}

void ServiceDialog::OnDisable() {
    PointerInputModule::OnDisable();
    whileShown.Clear();
}

bool ServiceDialog::Dismiss() {
    if (Object().IsDoomed()) return false;
    Object().Destroy();
    return true;
}

} // namespace Engine
