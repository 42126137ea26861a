/*
 * Holds the object tree and carries out what behaviours have queued: starts, updates and removals.
 * Queues hold handles, so a behaviour that has gone meanwhile reads as null and is skipped.
 * Callbacks may add to a queue while it is being worked through, so each pass either swaps the
 * queue out and repeats until it is empty, or walks a fixed count by index.
 */
#include "engine/scene/Scene.h"

namespace Engine {

namespace {
// Leaves out the object itself: two children, one of them with a child of its own, give 3.
int CountDescendants(const SceneObject& object) {
    int count = 0;
    for (const auto& child : object.Children()) count += 1 + CountDescendants(*child);
    return count;
}

void EndLifetimes(SceneObject& object) {
    object.GetLifetime().End();
    // Indexed with the size read afresh, because ending a lifetime may change the children.
    for (std::size_t i = 0; i < object.Children().size(); ++i) EndLifetimes(*object.Children()[i]);
}
} // namespace

Scene::Scene() : root(new SceneObject("")), library(new SceneObject("")) {
    root->activeInHierarchy = true;
}

int Scene::ObjectCount() const {
    return CountDescendants(*root);
}

void Scene::StartBehaviours() {
    while (!starting.empty()) {
        for (const auto& behaviour : std::exchange(starting, {})) {
            // A behaviour that was disabled and enabled again before its start is queued twice;
            // the flag lets OnStart run once. One that isn't live stays unstarted, and Refresh
            // queues it again when it goes live.
            if (!behaviour || !behaviour->live || std::exchange(behaviour->started, true)) continue;
            behaviour->Call(&Behaviour::OnStart);
        }
    }
}

void Scene::Update() {
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        Behaviour* behaviour = running[i].Get();
        if (behaviour && behaviour->live && behaviour->started && behaviour->updates) {
            behaviour->Call(&Behaviour::OnUpdate);
        }
    }
}

void Scene::LateUpdate() {
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        Behaviour* behaviour = running[i].Get();
        if (behaviour && behaviour->live && behaviour->started && behaviour->updatesLate) {
            behaviour->Call(&Behaviour::OnLateUpdate);
        }
    }
    // Entries leave only here, after the walk, so indexes stay valid during callbacks. Clearing
    // the scheduled flag lets Refresh add the behaviour again when it next goes live.
    std::erase_if(running, [](const Handle<Behaviour>& handle) {
        Behaviour* behaviour = handle.Get();
        if (behaviour) behaviour->scheduled = behaviour->live && (behaviour->updates || behaviour->updatesLate);
        return !behaviour || !behaviour->scheduled;
    });
}

void Scene::DestroyDoomed() {
    // Destroying one thing may doom another, so this goes on until both lists stay empty.
    while (!doomedBehaviours.empty() || !doomedObjects.empty()) {
        for (const auto& behaviour : std::exchange(doomedBehaviours, {})) {
            if (behaviour) behaviour->RemoveNow();
        }
        for (const auto& object : std::exchange(doomedObjects, {})) {
            if (object) DestroyObject(*object);
        }
    }
}

void Scene::DestroyEverything() {
    // All go dark before any is gone, so that their callbacks still find one another.
    root->SetActive(false);
    for (const auto& behaviour : root->GetAllInChildren<Behaviour>(Inactive::Include)) behaviour->Retire();
    for (SceneObject* top : {root.get(), library.get()}) {
        while (!top->children.empty()) DestroyObject(*top->children.back());
    }
}

void Scene::MarkLineageChanged() {
    // Find instead of Use, so that nothing is made or thrown when there is no scene.
    if (Scene* scene = Runtime::Find<Scene>()) ++scene->lineageVersion;
}

void Scene::DestroyObject(SceneObject& object) {
    object.doomed = true;
    // Comes before Retire, because Refresh ignores retired behaviours and OnDisable would no
    // longer be called.
    object.SetActive(false);
    for (const auto& behaviour : object.GetAllInChildren<Behaviour>(Inactive::Include)) {
        // A callback before this one may have rescued it, by moving it to another parent.
        if (behaviour && behaviour->Object().IsWithin(object)) behaviour->Retire();
    }
    // Waits until the behaviours are retired, so that OnDestroy runs before the objects' own
    // subscriptions end.
    EndLifetimes(object);
    object.Detach();
}

} // namespace Engine
