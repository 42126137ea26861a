/*
 * Keeps the tables that turn names and C++ types into functions that make, read or finish content.
 * Registration fills hash maps, where a name can be claimed once per table, and ordered lists for
 * shorthands and finishers. A behaviour is entered in three maps, so the lookups by name and by
 * type must be kept in step.
 */
#include "engine/content/Types.h"

#include <stdexcept>

#include "engine/base/TypeName.h"
#include "engine/content/Palette.h"

namespace Engine {

namespace {
template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

template <class Map>
void Claim(Map& map, const std::string& name, typename Map::mapped_type value) {
    // `emplace` leaves an existing entry alone and reports false, so the first registration
    // survives the throw.
    if (!map.emplace(name, std::move(value)).second) throw std::logic_error(name + " is registered twice");
}
} // namespace

Types::Types() {
    Add<Palette>();
}

void Types::AddFileReader(const std::string& extension, FileReader reader) {
    Claim(fileReaders, extension, std::move(reader));
}

void Types::AddShorthand(std::string key, Shorthand apply) {
    shorthands.emplace_back(std::move(key), std::move(apply));
}

void Types::AddFinisher(Finisher finish) {
    finishers.push_back(std::move(finish));
}

const Types::BehaviourType* Types::FindBehaviour(const std::string& name) const {
    return Lookup(behavioursByName, name);
}

Types::BehaviourMaker Types::FindBehaviour(const std::type_info& type) const {
    // Every copy of a template asks this for each of its behaviours, and hashing a type's name is slow.
    if (const auto* made = Lookup(behavioursByAddress, &type)) return *made;
    // One type can have several `type_info` objects, as across shared libraries. `type_index`
    // compares the types themselves, so it settles a miss by address.
    const auto* make = Lookup(behavioursByType, type);
    return make ? *make : nullptr;
}

Types::AssetMaker Types::FindAsset(const std::string& name) const {
    const auto* make = Lookup(assets, name);
    return make ? *make : nullptr;
}

const Types::FileReader* Types::FindFileReader(const std::string& extension) const {
    return Lookup(fileReaders, extension);
}

void Types::AddBehaviour(const std::string& name, const std::type_info& type, BehaviourMaker make) {
    // Claimed first, so that a duplicate name throws before the maps by type change.
    Claim(behavioursByName, name.empty() ? TypeName(type) : name, {type, make});
    behavioursByType[type] = make;
    behavioursByAddress[&type] = make;
}

void Types::AddAsset(const std::string& name, const std::type_info& type, AssetMaker make) {
    Claim(assets, name.empty() ? TypeName(type) : name, make);
}

} // namespace Engine
