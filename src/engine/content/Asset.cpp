/*
 * Gives assets their default reading, through the fields they describe, and finds them by id in
 * the `Content` in use.
 */
#include "engine/content/Asset.h"

#include <fmt/format.h>

#include "engine/base/TypeName.h"
#include "engine/content/Content.h"
#include "engine/content/Fields.h"

namespace Engine {

void Asset::Read(Record& record) {
    Fields::Of(*this).Read(record);
}

std::shared_ptr<Asset> LoadAsset(std::string_view id) {
    return Use<Content>().Get(id);
}

void ThrowWrongAssetType(std::string_view id, const std::type_info& wanted) {
    throw ContentError(fmt::format("The asset \"{}\" is not a {}", id, TypeName(wanted)));
}

} // namespace Engine
