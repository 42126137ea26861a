/*
 * Fills the caller's `Types` by running the registration of each engine part in turn, and adds the
 * tween animation, the one type named here, itself.
 */
#include "engine/Register.h"

#include "engine/audio/SoundMixer.h"
#include "engine/content/Types.h"
#include "engine/navigation/NavMeshMarkers.h"
#include "engine/render/Register.h"
#include "engine/services/LocalServices.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Register.h"

namespace Engine {

void RegisterEngine(Types& types) {
    RegisterAudio(types);
    RegisterInterface(types);
    RegisterRendering(types);
    RegisterNavigation(types);
    types.Add<TweenAnimation>();
    RegisterServices(types);
}

} // namespace Engine
