#pragma once

#include <memory>

#include "core/Namespaces.h"
#include "engine/content/Loading.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Project {

/// A field that fills an image with sprites chosen at run time. Content gives the image's path.
class SpriteLoader {
public:
    SpriteLoader() = default;
    SpriteLoader(const SpriteLoader&) = delete;
    SpriteLoader& operator=(const SpriteLoader&) = delete;
    ~SpriteLoader() { handle.Release(); }

    void Describe(Fields& fields);
    void Read(const Node& node);

    /// The image is clear until the sprite has arrived.
    void Load(const AssetRef<Sprite>& sprite, bool setNativeSize = false);
    void Purge();

    const Handle<Image>& GetImage() const { return image; }

private:
    Handle<Image> image;
    Loading<std::shared_ptr<Sprite>> handle;
};

} // namespace Project
