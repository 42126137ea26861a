#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Button;
}

namespace Project {

/// Opens the store in place of the screen that is open, which comes back afterwards.
class ShowStoreButton final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    /// That of its own object if none is given.
    Handle<Button> button;
};

} // namespace Project
