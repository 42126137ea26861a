#include "engine/Register.h"

#include "engine/audio/SoundMixer.h"
#include "engine/services/LocalServices.h"
#include "engine/ui/Register.h"
#include "engine/render/Register.h"

namespace Engine {

void RegisterEngine(Types& types) {
    RegisterAudio(types);
    RegisterInterface(types);
    RegisterRendering(types);
    RegisterServices(types);
}

} // namespace Engine
