#include "engine/Register.h"

#include "engine/audio/SoundMixer.h"
namespace Engine {

void RegisterEngine(Types& types) {
    RegisterAudio(types);
}

} // namespace Engine
