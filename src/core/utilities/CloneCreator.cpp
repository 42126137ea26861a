/*
 * Clones an asset in two steps: the maker registered for its class builds a new object, then the
 * described fields are copied into it.
 */
#include "core/utilities/CloneCreator.h"

#include <stdexcept>

#include "engine/base/TypeName.h"
#include "engine/content/Fields.h"
#include "engine/content/Types.h"

namespace Core {

std::shared_ptr<Asset> CloneCreator::DeepClonesObject(const Asset& original) {
    // Taken from the object and not from the parameter's type, so a derived asset is cloned as its
    // own class.
    const std::string type = TypeName(typeid(original));
    const auto make = Use<Types>().FindAsset(type);
    if (!make) throw std::logic_error(type + " is not registered, so it can't be cloned");
    std::shared_ptr<Asset> copy = make();
    Fields::Of(*copy).CloneFrom(Fields::Of(const_cast<Asset&>(original)), Cloning());
    return copy;
}

} // namespace Core
