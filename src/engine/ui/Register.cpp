/*
 * Adds the interface's types to the registry, then the short keys that templates can use for them.
 * `AddKey` wraps a small function so that its key finds or adds the behaviour and hands it the
 * key's value. Keys for the same behaviour therefore work on one instance, as "panel", "image" and
 * "round" do on one `Image`. "tint" is registered directly, because it must not add anything.
 */
#include "engine/ui/Register.h"

#include "engine/content/Fields.h"
#include "engine/input/EventSystem.h"
#include "engine/input/TouchGestures.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/RectShorthand.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticles.h"

namespace Engine {
namespace {

/// Makes `key` stand for a change to the object's `T`, which is added, with a rectangle, if there is none.
template <class T>
void AddKey(Types& types, const char* key, void (*apply)(T&, const Node&)) {
    // The closure holds the bare `key` pointer, so the string must live as long as the registered
    // shorthand; the literals below do.
    types.AddShorthand(key, [key, apply](SceneObject& object, Record& record) {
        object.GetOrAdd<RectTransform>();
        apply(*object.GetOrAdd<T>(), record.Require(key));
    });
}

/// A number stands for the gap.
template <class Group>
void ReadGroup(Group& group, const Node& node) {
    // "row" with 8 changes just the gap to 8; padding and the rest stay as they are.
    if (node.IsNumber()) return group.SetGap(node.As<float>());
    Fields::Of(group).Read(node);
}

void ReadPanel(Image& image, const Node& node) {
    image.MakePanel();
    image.SetColour(node.As<Colour>());
}

void ReadText(Text& text, const Node& node) {
    // `SetStyle` overwrites the colour and material, so a text that has a style keeps it, along
    // with any colour set since. Setting the default here also copies its colour and material,
    // which the lazy load in `Text::Style` doesn't do.
    if (!text.HasStyle()) text.SetStyle(Load<TextStyle>(Text::DefaultStyle));
    text.Set(node.AsString());
}

void ReadScroll(ScrollView& view, const Node& node) {
    // The content is looked up by name at this moment, so it must exist before the key is applied.
    const auto content = view.Object().Find(node.AsString());
    if (!content) node.Fail("no such object");
    view.SetContent(content->GetOrAdd<RectTransform>());
    view.Object().GetOrAdd<Mask>();
}

void ReadTint(SceneObject& object, Record& record) {
    const Node node = record.Require("tint");
    // Uses `Get`, not `GetOrAdd`, so the image or text must be there before the tint is applied.
    const auto graphic = object.Get<Graphic>();
    if (!graphic) node.Fail("there is no image or text to tint");
    graphic->SetColour(node.As<Colour>());
}

void AddShorthands(Types& types) {
    AddKey<RectTransform>(types, "rect", ReadRect);
    AddKey<Image>(types, "panel", ReadPanel);
    AddKey<Image>(types, "image",
                  [](Image& image, const Node& node) { image.SetSprite(node.As<std::shared_ptr<Sprite>>()); });
    AddKey<Image>(types, "round", [](Image& image, const Node& node) { image.SetCorners(node.As<Vec4>()); });
    AddKey<Text>(types, "style",
                 [](Text& text, const Node& node) { text.SetStyle(node.As<std::shared_ptr<TextStyle>>()); });
    AddKey<Text>(types, "text", ReadText);
    AddKey<Text>(types, "align", [](Text& text, const Node& node) { text.SetAlign(node.As<TextAlign>()); });
    types.AddShorthand("tint", ReadTint);
    // The function type that `AddKey` expects picks the instance of `ReadGroup` for each layout
    // class.
    AddKey<HorizontalLayout>(types, "row", ReadGroup);
    AddKey<VerticalLayout>(types, "column", ReadGroup);
    AddKey<GridLayout>(types, "grid", ReadGroup);
    AddKey<LayoutElement>(types, "grow", [](LayoutElement& element, const Node& node) { node.ReadInto(element.grow); });
    AddKey<LayoutElement>(types, "loose",
                          [](LayoutElement& element, const Node& node) { node.ReadInto(element.ignore); });
    AddKey<ScrollView>(types, "scroll", ReadScroll);
}

} // namespace

void RegisterInterface(Types& types) {
    types.Add<PointerInputModule, TouchGestures>();
    types.Add<Font, TextMaterial, TextStyle, TextSprites>();
    types.Add<RectTransform, Canvas, GraphicRaycaster, CanvasGroup, Mask, SafeArea>();
    types.Add<Image, Text, UiParticles, UiGradient, UiEffect, Button, ScrollView, Dropdown>();
    types.Add<HorizontalLayout, VerticalLayout, GridLayout, LayoutElement, ContentFitter>();
    AddShorthands(types);
}

} // namespace Engine
