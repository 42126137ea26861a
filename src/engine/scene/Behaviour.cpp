/*
 * Moves a behaviour through creation, enabling, disabling and destruction. Refresh compares the
 * enabled flag and the object's activity with the state last announced, calls back on a
 * difference, and queues the behaviour in the scene for its start and its updates. Callbacks go
 * through Call, so an exception in one doesn't cut a transition short.
 */
#include "engine/scene/Behaviour.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Scene.h"

namespace Engine {

void Behaviour::SetEnabled(bool value) {
    enabled = value;
    if (object) Refresh();
}

void Behaviour::Remove() {
    Use<Scene>().doomedBehaviours.emplace_back(this);
}

void Behaviour::RemoveNow() {
    enabled = false;
    Refresh();
    Retire();
    SceneObject& owner = *object;
    const auto place = std::ranges::find(owner.behaviours, this, &std::unique_ptr<Behaviour>::get);
    // Moved out first, so that this behaviour outlives the erase and is deleted only when the
    // function returns.
    const std::unique_ptr<Behaviour> self = std::move(*place);
    owner.behaviours.erase(place);
    if (!owner.children.empty()) Scene::MarkLineageChanged();
    owner.MarkRestructured();
}

// Any callback may change the flags again, so each step looks at them afresh.
void Behaviour::Refresh() {
    if (retired) return;
    if (object->activeInHierarchy && !created) {
        created = true;
        Call(&Behaviour::OnCreated);
    }
    if (live == (enabled && object->activeInHierarchy)) return;
    // Flipped before the callback, so that a nested Refresh doesn't announce the same change
    // twice.
    live = !live;
    if (live && !started) Use<Scene>().starting.emplace_back(this);
    if (live && !scheduled && (updates || updatesLate)) {
        scheduled = true;
        Use<Scene>().running.emplace_back(this);
    }
    Call(live ? &Behaviour::OnEnable : &Behaviour::OnDisable);
}

void Behaviour::Retire() {
    if (std::exchange(retired, true)) return;
    if (created) Call(&Behaviour::OnDestroy);
    routines.End();
    GetLifetime().End();
}

void Behaviour::Call(void (Behaviour::*callback)()) {
    try {
        (this->*callback)();
    } catch (...) {
        Log::CurrentException(fmt::format("{} on {}", TypeName(typeid(*this)), object->Path()));
    }
}

} // namespace Engine
