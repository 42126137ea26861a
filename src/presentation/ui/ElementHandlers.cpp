/*
 * Reads each handler's mask of transition modes from content; without one it stays at Any.
 */
#include "presentation/ui/ElementHandlers.h"

#include "engine/content/Fields.h"

namespace Project {

void ElementShowHandler::Describe(Fields& fields) {
    fields.Optional("mode", mode);
}

void ElementHideHandler::Describe(Fields& fields) {
    fields.Optional("mode", mode);
}

} // namespace Project
