#pragma once

#include "engine/input/EventSystem.h"

namespace Engine {

/// What an outside service shows over the game. While it is up it takes all input, the back key included, whatever
/// the game allows at the time.
class ServiceDialog : public PointerInputModule {
public:
    bool IsModal() const override { return true; }
    bool Accepts(const SceneObject& object) const override { return &object == &Object() || object.IsWithin(Object()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnBack() {}

    /// Takes the dialog away; false if that has happened already.
    bool Dismiss();

private:
    Lifetime whileShown;
};

} // namespace Engine
