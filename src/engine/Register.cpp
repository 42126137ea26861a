#include "engine/Register.h"

#include "engine/audio/SoundMixer.h"
#include "engine/services/LocalServices.h"
#include "engine/ui/Register.h"
#include "engine/content/Types.h"
#include "engine/navigation/NavMeshMarkers.h"
#include "engine/render/Register.h"
#include "engine/tween/TweenAnimation.h"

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
