/*
 * Shows a sprite in an image once its asynchronous load completes, one load at a time: each new
 * request first clears the image and releases the previous handle.
 */
#include "app/addressables/SpriteLoader.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Project {

void SpriteLoader::Describe(Fields& fields) {
    fields("image", image);
}

// Content may give the image's path alone in place of an object with an `image` field.
void SpriteLoader::Read(const Node& node) {
    if (node.IsObject()) return Fields::Of(*this).Read(node);
    node.ReadInto(image);
}

void SpriteLoader::Load(const AssetRef<Sprite>& sprite, bool setNativeSize) {
    Purge();
    if (!sprite) return;
    handle = LoadAsync(sprite).Then([image = image, setNativeSize](const std::shared_ptr<Sprite>& loaded) {
        if (!loaded || !image) return;
        image->SetSprite(loaded);
        if (setNativeSize) image->SetNativeSize();
        image->SetColour(Colour::White());
    });
}

void SpriteLoader::Purge() {
    image->SetColour(Colour::Clear());
    handle.Release();
}

} // namespace Project
