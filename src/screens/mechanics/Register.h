#pragma once

namespace Engine {
class Types;
}

namespace Project {

/// The screens of the food tents, the quests and the VIP campaign.
void RegisterMechanicScreens(Engine::Types& types);

} // namespace Project
