#pragma once

#include <memory>
#include <vector>

#include "core/Namespaces.h"
#include "engine/content/Asset.h"

namespace Engine {
class Types;
}

namespace Project {

class GameState;

/// Adds to an old save the entities that a new game of a later version would have. It changes nothing that is there.
class Patch : public Asset {
public:
    void Describe(Fields& fields) override;
    virtual void PatchGameState(GameState& gameState) const = 0;

    /// Saves older than this get the patch.
    int patchVersion = 10002;
};

/// Every patch, in the order in which they run.
class PatchesConfig final : public Asset {
public:
    void Describe(Fields& fields) override;
    void PatchGameState(GameState& gameState, int saveVersion) const;

private:
    std::vector<std::shared_ptr<Patch>> patches;
};

/// Makes the list and each kind of patch known to content.
void RegisterPatches(Types& types);

} // namespace Project
