/*
 * Owns the modules and fixes the order of a frame and of shutdown. At the end, each module first
 * lets go while the others still exist, then the scene is emptied, then routines and phase
 * subscriptions stop, and only then are modules deleted, newest first.
 */
#include "engine/scene/Runtime.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {
Runtime* current = nullptr;
}

Runtime::Runtime(Clock& clock, std::uint64_t seed) : clock(clock), chance(seed) {
    if (current) throw std::logic_error("A runtime exists already");
    current = this;
    // Added before other modules, so these two outlast whatever is added later.
    Add<FrameLoop>();
    Add<Scene>();
}

Runtime::~Runtime() {
    for (std::size_t i = modules.size(); i-- > 0;) Log::Guarded("Shutdown", [&] { modules[i].module->Shutdown(); });
    Use<Scene>().DestroyEverything();
    Use<FrameLoop>().Stop();
    while (!modules.empty()) {
        // The slot is cleared before `last` deletes the module, so Find gives null during its
        // destructor. The loop tests the list afresh, since a destructor may make a module through
        // Use.
        const Entry last = std::move(modules.back());
        modules.pop_back();
        last.forget();
    }
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("There is no runtime");
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

void Runtime::Step(float seconds) {
    FrameLoop& loop = Use<FrameLoop>();
    Scene& scene = Use<Scene>();
    loop.Begin(seconds);
    loop.Emit(Phase::Input);
    loop.Emit(Phase::Loads);
    loop.Emit(Phase::Navigation);
    scene.StartBehaviours();
    scene.Update();
    loop.Emit(Phase::Update);
    loop.AdvanceRoutines();
    loop.Emit(Phase::Tweens);
    loop.Emit(Phase::Animation);
    // Behaviours that went live during the updates start here, in time for this frame's late
    // update.
    scene.StartBehaviours();
    scene.LateUpdate();
    loop.Emit(Phase::LateUpdate);
    loop.Emit(Phase::Layout);
    loop.Emit(Phase::EndOfFrame);
    scene.DestroyDoomed();
}

void Runtime::ThrowMissingModule(const std::type_info& type) {
    throw std::logic_error("The runtime has no " + TypeName(type));
}

} // namespace Engine
