/*
 * Loads sprites and prefabs when they are wanted and lets them go afterwards. `AddressableWrapper`
 * keeps the state and the delay, and its subclasses supply the actual loading. A load is set off
 * by the object being enabled, or by `AddressableSpritesHandler` when its UI element shows. Each
 * `Describe` calls its base first, so that inherited fields are covered too.
 */
#include "app/addressables/AddressableWrappers.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Image.h"

namespace Project {

void AddressableWrapper::Describe(Fields& fields) {
    fields.Optional("loadOnEnable", loadOnEnable);
    fields.Optional("releaseOnDisable", releaseOnDisable);
    fields.Optional("delay", delay);
}

void AddressableWrapper::Load() {
    if (isLoaded || !Object().IsActiveInHierarchy()) return;
    // Set before the delay and not after the load, so that a second call during the wait does not
    // start another load.
    isLoaded = true;
    OnLoadStart();
    if (delay <= 0) return StartLoading();
    delayedStart = Frame::AfterSeconds(delay, [this] { StartLoading(); }).AddTo(*this);
}

void AddressableWrapper::Release() {
    // Stops a waiting start first. With a delay of 2, a release after 1 second means that
    // `StartLoading` never runs.
    delayedStart.Dispose();
    ReleaseLoaded();
    isLoaded = false;
}

void AddressableWrapper::OnEnable() {
    if (loadOnEnable) Load();
}

void AddressableWrapper::OnDisable() {
    if (releaseOnDisable) Release();
}

void ImageWrapper::Describe(Fields& fields) {
    AddressableWrapper::Describe(fields);
    fields.Optional("image", image);
    fields("asset", asset);
}

void ImageWrapper::OnLoadStart() {
    Target().SetColour(ColourWhileLoading());
}

void ImageWrapper::StartLoading() {
    handle = LoadAsync(asset).AddTo(*this).Then([this](const std::shared_ptr<Sprite>& sprite) {
        // A failed load leaves the image in its waiting colour, which is transparent by default.
        if (!sprite) return;
        Target().SetSprite(sprite);
        Target().SetColour(ColourWhenLoaded());
    });
}

Image& ImageWrapper::Target() const {
    return image ? *image : *Object().Get<Image>();
}

void SpriteWrapper::Describe(Fields& fields) {
    ImageWrapper::Describe(fields);
    fields.Optional("customLoadingColor", customLoadingColor);
    fields.Optional("loadingColor", loadingColor);
}

void AtlasedSpriteWrapper::Describe(Fields& fields) {
    ImageWrapper::Describe(fields);
    fields.Optional("customLoadedColor", customLoadedColor);
    fields.Optional("loadedColor", loadedColor);
}

void PrefabWrapper::Describe(Fields& fields) {
    AddressableWrapper::Describe(fields);
    fields("reference", reference);
}

void PrefabWrapper::StartLoading() {
    handle = InstantiateAsync(reference, &Object()).AddTo(*this);
}

void AddressableSpritesHandler::Describe(Fields& fields) {
    fields.Optional("wrappers", wrappers);
    fields.Optional("releaseDelay", releaseDelay);
}

void AddressableSpritesHandler::FindWrappers() {
    wrappers = Object().GetAllInChildren<AddressableWrapper>(Inactive::Include);
}

void AddressableSpritesHandler::OnShow(UIElement&, TransitionMode) {
    isShowing = true;
    // The search result is kept, so wrappers added later are missed until `FindWrappers` is called
    // again.
    if (wrappers.empty()) FindWrappers();
    for (const auto& wrapper : wrappers) {
        if (wrapper) wrapper->Load();
    }
}

void AddressableSpritesHandler::OnHide(UIElement&, TransitionMode) {
    isShowing = false;
    if (releaseDelay <= 0) return ReleaseUnlessShowing();
    // Not a routine, which would end as soon as the hidden element switches its object off.
    Frame::AfterSeconds(releaseDelay, [this] { ReleaseUnlessShowing(); }).AddTo(*this);
}

void AddressableSpritesHandler::ReleaseUnlessShowing() {
    // The element may have come back during the delay. Hidden at 0 with a delay of 2 and shown
    // again at 1, it keeps its wrappers when the timer fires at 2.
    if (isShowing) return;
    for (const auto& wrapper : wrappers) {
        if (wrapper) wrapper->Release();
    }
}

} // namespace Project
