#include "app/Register.h"

#include "app/RegisterServices.h"
#include "app/addressables/Register.h"
#include "app/input/Register.h"
#include "app/localization/Register.h"
#include "app/scenarios/Register.h"

namespace Project {

void RegisterApp(Engine::Types& types) {
    RegisterAddressables(types);
    RegisterAppServices(types);
    RegisterInput(types);
    RegisterLocalization(types);
    RegisterScenarios(types);
}

} // namespace Project
