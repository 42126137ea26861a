/*
 * Turns a sprite and its object's world matrix into one quad on the DrawList, `width` across
 * before the object's scale.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"

namespace Engine {

void SpriteRenderer::Describe(Fields& fields) {
    fields.Optional("sprite", sprite);
    fields.Optional("colour", colour);
    fields.Optional("width", width);
    fields.Optional("fill", fill);
    fields.Optional("billboard", billboard);
    fields.Optional("onTop", onTop);
    fields.Optional("sortingOrder", sortingOrder);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    const Mat4& world = Object().WorldMatrix();
    // A sprite of 64 by 32 with a width of 2 gives 2 / 64 / 2 = 1/64, so half is (1, 0.5).
    const Vec2 half = sprite->Size() * (width / sprite->Size().x / 2);
    // The column's length keeps the object's scale while its rotation is dropped.
    const Vec3 right = billboard ? list.view.Right() * glm::length(world[0]) : Vec3(world[0]);
    const Vec3 up = billboard ? list.view.Up() * glm::length(world[1]) : Vec3(world[1]);
    list.AddSprite(*sprite, {world[3], right * half.x, up * half.y, colour, Clamp01(fill), sortingOrder, onTop});
}

} // namespace Engine
