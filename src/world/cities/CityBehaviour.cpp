/*
 * Ties the names used in content to the four scene objects that the game takes from a city.
 */
#include "world/cities/CityBehaviour.h"

#include "engine/content/Fields.h"

namespace Project {

void CityBehaviour::Describe(Fields& fields) {
    fields("cameraFocusPosition", cameraFocusPosition);
    fields("leftBottomBound", leftBottomBound);
    fields("rightTopBound", rightTopBound);
    fields("heroesSpawnPosition", heroesSpawnPosition);
}

} // namespace Project
