#pragma once

#include <memory>

#include "core/Namespaces.h"
#include "engine/content/Asset.h"

namespace Core::CloneCreator {

/// A new asset of the same registered class, with the fields that its `Describe` lists and no id.
std::shared_ptr<Asset> DeepClonesObject(const Asset& original);

} // namespace Core::CloneCreator
