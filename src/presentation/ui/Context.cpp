#include "presentation/ui/Context.h"

#include "engine/base/TypeName.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Project {

void* Context::Find(const std::type_info& wanted) const {
    if (IsEmpty()) return nullptr;
    // Contexts share no base class for dynamic_cast to start from, so this asks what a catch clause would ask.
    void* part = const_cast<void*>(object);
    return wanted.__do_catch(type, &part, 1) ? part : nullptr;
}

void Context::ThrowMismatch(const std::type_info& wanted) const {
    throw std::invalid_argument(
        fmt::format("The context is {}, not {}", IsEmpty() ? "empty" : TypeName(*type), TypeName(wanted)));
}

} // namespace Project
