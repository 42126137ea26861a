#pragma once

namespace Engine {

class Types;

void RegisterServices(Types& types);

/// Gives the runtime the local implementation of each outside service. The data folder and the settings come first.
void InstallLocalServices();

} // namespace Engine
