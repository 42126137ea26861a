#pragma once

namespace Core {

/// Told before the current city is taken down, while its scene and its guests still exist.
class IPrepareToCityUnload {
public:
    virtual ~IPrepareToCityUnload() = default;
    virtual void OnPreCityUnload() = 0;
};

} // namespace Core
