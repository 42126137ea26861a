#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A class's name as its source spells it, without namespaces.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

} // namespace Engine
