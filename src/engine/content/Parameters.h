#pragma once

#include <optional>

#include "engine/content/Node.h"

namespace Engine {

/// Whether a definition has a parameter with no default.
bool NeedsArguments(const Json& definition);

/// The definition with its parameters replaced by the arguments or their defaults, and without its "params".
Json WithArguments(const Node& definition, const std::optional<Node>& arguments);

} // namespace Engine
