/*
 * Loads the model once: a valid handle makes later starts do nothing until Unload releases it.
 */
#include "presentation/actionviews/SimpleActionViews.h"

#include "engine/content/Fields.h"

namespace Project {

void StaticActionView::Describe(Fields& fields) {
    ActionViewBehaviour::Describe(fields);
    fields("asset", asset);
}

void StaticActionView::StartAction() {
    if (!assetHandle.IsValid()) assetHandle = InstantiateAsync(asset, &Object());
}

} // namespace Project
