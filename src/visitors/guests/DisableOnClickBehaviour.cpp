/*
 * Waits, each time it is enabled, for a single tap on its object and then disables the entity
 * linked to the main object, if any.
 */
#include "visitors/guests/DisableOnClickBehaviour.h"

#include "core/entities/Entity.h"
#include "core/input/PointerTriggers.h"
#include "engine/content/Fields.h"

namespace Project {

void DisableOnClickBehaviour::Describe(Fields& fields) {
    fields("mainObject", mainObject);
}

void DisableOnClickBehaviour::OnEnable() {
    click = OnClickWithinThresholdAsObservable(&Object()).First().Subscribe([this] {
        if (const auto entity = Entity::Of(*mainObject)) entity->Disable();
    });
}

} // namespace Project
