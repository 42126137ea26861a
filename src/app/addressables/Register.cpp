/*
 * Hands the component types of the two wrapper headers to the given type registry in one call,
 * keeping no state.
 */
#include "app/addressables/Register.h"

#include "app/addressables/AddressableWrappers.h"
#include "app/addressables/MeshWrappers.h"

namespace Project {

void RegisterAddressables(Types& types) {
    types.Add<SpriteWrapper, AtlasedSpriteWrapper, PrefabWrapper, PrefabWrapperCreator, PrefabWrappersSwitcher,
              AddressableSpritesHandler, SkinnedMeshWrapper, AddressableMeshFilterHandler>();
}

} // namespace Project
