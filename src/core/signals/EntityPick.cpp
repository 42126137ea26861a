/*
 * Finds an entity in the way a pick describes, and stores, loads and prints that description.
 * `pickType` decides which of the other fields count. `PickEntity`, `ToString`, `SaveBinary` and
 * `LoadBinary` each branch on it, so a new pick type needs a case in all four. Content goes
 * through `Describe`, which names the fields of all types, while a stream holds only those of the
 * chosen one.
 */
#include "core/signals/EntityPick.h"

#include <stdexcept>

#include "core/assets/AssetSystem.h"
#include "core/entities/Entity.h"
#include "core/entities/References.h"
#include "core/serialization/Binary.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/content/Fields.h"

namespace Core {
namespace {

std::string UnknownType(PickType type) {
    return "Unknown pick type " + EnumName(type);
}

std::shared_ptr<EntityPickStrategy> FindStrategy(const std::string& name) {
    auto strategy = AssetSystem::GetObject<EntityPickStrategy>(name);
    // A missing strategy is logged and not thrown, so the rest of the stream can still be loaded;
    // the pick then finds nothing.
    if (!strategy) Log::Error("[{} – стратегия поиска не добавлена в базу ассетов]", name);
    return strategy;
}

} // namespace

EntityPtr EntityPick::PickEntity(const EntityPtr& context, const EntityFilter& filter) const {
    // Null is tested first because the filter takes a reference. An empty filter lets any entity
    // through.
    const auto accepted = [&](const EntityPtr& found) {
        return found && (!filter || filter(*found)) ? found : nullptr;
    };
    switch (pickType) {
        case PickType::Context: return accepted(context);
        case PickType::Reference:
            // Only this case looks inside the context, so a null context has to be caught here.
            return context ? accepted(EntityReferenceUtility::GetRef(*context, refContext)) : nullptr;
        case PickType::Specific: throw std::logic_error("An entity can't be picked by its blueprint");
        case PickType::EntityId: return accepted(entityId.Resolve());
        // The strategy gets the filter and must apply it itself: its result is returned without
        // passing through `accepted`. It isn't told the context either.
        case PickType::Strategy: return strategy ? strategy->PickEntity(filter) : nullptr;
        // `None` ends here, and so does a number outside the enum, for which `ToString` and
        // `SaveBinary` throw.
        default: return nullptr;
    }
}

std::string EntityPick::ToString() const {
    const std::string type = EnumName(pickType);
    switch (pickType) {
        case PickType::None: return fmt::format("[{} – не будет выбрана]", type);
        case PickType::Context: return fmt::format("[{} – сам контекст будет выбран]", type);
        case PickType::Reference:
            return fmt::format("[{} – будет выбрана из контекста по ссылке {}]", type, EnumName(refContext));
        case PickType::Specific:
            return fmt::format("[{} – будет выбрана сущность с конфигом {}]", type, specific.value_or(""));
        case PickType::EntityId: return fmt::format("[{} – будет выбрана сущность с id {}]", type, entityId.ToString());
        case PickType::Strategy:
            return fmt::format("[{} – будет выбрана сущность по стратегии [{}], [{}]]", type,
                               strategy ? strategy->Id() : "", strategy ? TypeName(typeid(*strategy)) : "");
    }
    // Each enumerator returns above, so only a number outside the enum gets here.
    throw std::out_of_range(UnknownType(pickType));
}

void EntityPick::Describe(Fields& fields) {
    fields("pickType", pickType);
    // These are optional since a pick needs only the fields of its own type: `EntityId` uses
    // `guid` and `dimensionName`, and `Context` uses none.
    fields.Optional("refContext", refContext);
    fields.Optional("specific", specific);
    fields.Optional("guid", entityId.guid);
    fields.Optional("dimensionName", entityId.dimensionName);
    fields.Optional("strategy", strategy);
}

// The type comes first, as it tells the reader what follows. A `Reference` pick is stored as
// `pickType` and `refContext`, a `Context` pick as `pickType` alone. Values set for other types
// are not saved.
void EntityPick::SaveBinary(BinaryWriter& writer) const {
    writer.Write(pickType);
    switch (pickType) {
        case PickType::None:
        case PickType::Context: return;
        case PickType::Reference: return writer.Write(refContext);
        case PickType::Specific: return writer.WriteIfExists(specific);
        case PickType::EntityId: return writer.Write(entityId);
        // A strategy is an asset, so only its id is stored and the object is looked up again on
        // loading.
        case PickType::Strategy: return writer.WriteIfExists(strategy ? std::optional(strategy->Id()) : std::nullopt);
    }
    throw SerializationError(UnknownType(pickType));
}

// Only the fields of the type that was read are set. The pick should be a fresh one, or values
// from its earlier use would remain in the others.
void EntityPick::LoadBinary(BinaryReader& reader) {
    reader.Read(pickType);
    switch (pickType) {
        case PickType::None:
        case PickType::Context: return;
        case PickType::Reference: return reader.Read(refContext);
        case PickType::Specific: return reader.ReadIfExists(specific);
        case PickType::EntityId: return reader.Read(entityId);
        case PickType::Strategy:
            // The flag and the string mirror `WriteIfExists` in `SaveBinary`. The id is read even
            // if no such strategy turns up, which leaves the reader at the start of the next
            // value.
            strategy = reader.Read<bool>() ? FindStrategy(reader.Read<std::string>()) : nullptr;
            return;
    }
    throw SerializationError(UnknownType(pickType));
}

} // namespace Core
