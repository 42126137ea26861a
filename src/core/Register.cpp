#include "core/Register.h"

#include "core/assets/AssetDatabase.h"
#include "core/assets/AssetPool.h"
#include "core/assets/AssetSystem.h"
#include "core/assets/AssetWarmUp.h"
#include "core/serialization/RegisterAliases.h"
#include "core/states/StateComponents.h"
#include "core/time/ServerTimeController.h"
#include "core/time/TimeComponents.h"
#include "core/time/TimeCounter.h"
#include "core/time/TimeSystem.h"

namespace Core {
namespace {

void RegisterStates(Types& types) {
    RegisterAliases<ProcessArgs, ProcessArgsComponent, InterruptionComponent, ProgressComponent>(types);
}

void RegisterTime(Types& types) {
    types.Add<TimeCounter, ServerTimeController>();
    RegisterAliases<TimeSystem, SimpleTimer, DateTimeComponent, TimeSpanComponent, ElapsedTimeComponent, TimeInfo,
                    TimeSystemSettings>(types);
}

void RegisterAssets(Types& types) {
    types.Add<AssetSystem, AssetPool, GameAssetsDatabase, AssetSystemInitializer, AssetBundleCacheCreator,
              AssetCacheCreator, AssetPoolCreator>();
}

} // namespace

void RegisterCore(Engine::Types& types) {
    RegisterStates(types);
    RegisterTime(types);
    RegisterAssets(types);
}

} // namespace Core
