/*
 * Guards a controller's access to its entity, ends its lifetime along with that entity, and
 * announces its initialization on the broker of the entity's dimension.
 */
#include "core/Host.h"
#include "core/controllers/EntityController.h"
#include "core/entities/Dimension.h"
#include "engine/base/TypeName.h"
#include "engine/reactive/MessageBroker.h"

namespace Core {

Entity& Controller::GetEntity() const {
    if (!entity) throw std::logic_error(TypeName(typeid(*this)) + " is bound to no entity");
    return *entity;
}

Lifetime& EntityController::GetLifetime() {
    // The flag is set only when the first two checks pass, so a call made before SetEntity leaves
    // the tie to a later call.
    if (entity && !lifetime.HasEnded() && !std::exchange(isTiedToEntity, true)) {
        // Through the entity, so that these subscriptions end before any of its controllers is disabled.
        Subscription::Open([weak = weak_from_this()] {
            // Held weakly, so the entity's subscription does not keep the controller alive.
            if (const auto self = weak.lock()) self->lifetime.End();
        }).AddTo(*entity);
    }
    return lifetime;
}

void EntityController::PublishInitialized() {
    DimensionsUtility::GetDimensionBroker(GetEntity()).Publish(Initialized{shared_from_this()});
}

Stream<Initialized> EntityController::Announcements(MessageBroker* broker) {
    if (!broker) broker = Use<Host>().GameBroker();
    if (!broker) throw std::logic_error("No game is loaded");
    return broker->Receive<Initialized>();
}

} // namespace Core
