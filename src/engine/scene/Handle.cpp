/*
 * Frees a handle cell when its last holder lets go, the target itself counting as one.
 */
#include "engine/scene/Handle.h"

#include <stdexcept>

namespace Engine {

void HandleCell::Release() {
    if (--holders == 0) delete this;
}

Tracked::~Tracked() {
    cell->alive = false;
    lifetime.End();
    cell->Release();
}

void ThrowNullHandle() {
    throw std::logic_error("Followed a handle to something that is not there");
}

} // namespace Engine
