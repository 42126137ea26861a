#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Fields;

/// A script on a scene object. An exception in one of its callbacks is logged with the object's path.
class Behaviour : public Tracked {
public:
    /// Lists what content sets. A clone gets these fields and nothing else.
    virtual void Describe(Fields&) {}

    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return live; }
    void SetEnabled(bool value);

    /// Takes this behaviour off its object at the end of the frame.
    void Remove();
    /// Only for parts of a template that is being built, which nothing has seen yet.
    void RemoveNow();

    /// Runs the first step at once, even while inactive. The routine ends when the object is deactivated.
    Subscription StartRoutine(Routine routine) { return Run(std::move(routine), routines); }
    void StopAllRoutines() { routines.Clear(); }

protected:
    /// At the object's first activation, whether or not this behaviour is enabled.
    virtual void OnCreated() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if it was created. Handles to everything that goes with it still resolve.
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class Cloning;

    // A behaviour that doesn't override these is left out of later frames.
    virtual void OnUpdate() { updates = false; }
    virtual void OnLateUpdate() { updatesLate = false; }

    void Refresh();
    void Retire();
    void Call(void (Behaviour::*callback)());

    SceneObject* object = nullptr;
    Lifetime routines;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool live = false;
    bool retired = false;
    bool scheduled = false;
    bool updates = true;
    bool updatesLate = true;
};

} // namespace Engine
