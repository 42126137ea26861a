#pragma once

#include <memory>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/content/Loading.h"
#include "presentation/ui/ElementHandlers.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Project {

/// Marks a script that loads an asset on demand.
class IAddressableWrapper {};

/// Loads one asset when it is needed and gives it back when it is not.
class AddressableWrapper : public Behaviour, public IAddressableWrapper {
public:
    void Describe(Fields& fields) override;

    /// Does nothing if it is loaded already, or its object is not active.
    void Load();
    void Release();
    /// From the start of a load until its release.
    bool IsLoaded() const { return isLoaded; }

protected:
    /// Before the delay.
    virtual void OnLoadStart() {}
    virtual void StartLoading() = 0;
    virtual void ReleaseLoaded() = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool loadOnEnable = false;
    bool releaseOnDisable = false;
    float delay = 0;

    bool isLoaded = false;
    Subscription delayedStart;
};

/// Loads a sprite into an image, which keeps it after the release.
class ImageWrapper : public AddressableWrapper {
public:
    void Describe(Fields& fields) override;

protected:
    static constexpr Colour Transparent = Colour::White().WithAlpha(0);

    virtual Colour ColourWhileLoading() const { return Transparent; }
    virtual Colour ColourWhenLoaded() const { return Colour::White(); }

private:
    void OnLoadStart() override;
    void StartLoading() override;
    void ReleaseLoaded() override { handle.Release(); }
    Image& Target() const;

    /// The one on this object, unless set.
    Handle<Image> image;
    AssetRef<Sprite> asset;
    Loading<std::shared_ptr<Sprite>> handle;
};

/// An image wrapper that can show a colour while it waits.
class SpriteWrapper final : public ImageWrapper {
public:
    void Describe(Fields& fields) override;

private:
    Colour ColourWhileLoading() const override { return customLoadingColor ? loadingColor : Transparent; }

    bool customLoadingColor = false;
    Colour loadingColor;
};

/// An image wrapper that can tint what it has loaded.
class AtlasedSpriteWrapper final : public ImageWrapper {
public:
    void Describe(Fields& fields) override;

private:
    Colour ColourWhenLoaded() const override { return customLoadedColor ? loadedColor : Colour::White(); }

    bool customLoadedColor = false;
    Colour loadedColor;
};

/// Makes an instance of a template under its object, and destroys it on release.
class PrefabWrapper final : public AddressableWrapper {
public:
    void Describe(Fields& fields) override;
    /// Null until it has arrived.
    Handle<SceneObject> Instance() const { return handle.Result(); }

private:
    void StartLoading() override;
    void ReleaseLoaded() override { handle.Release(); }

    TemplateRef reference;
    InstanceLoading handle;
};

// Two marks for those who lay a scene out; neither does anything in the game.
class PrefabWrapperCreator final : public Behaviour {};
class PrefabWrappersSwitcher final : public Behaviour {};

/// Keeps wrappers loaded while the UI element beside it is showing.
class AddressableSpritesHandler final : public ElementShowHideHandler {
public:
    void Describe(Fields& fields) override;
    /// Takes every wrapper within its object, as it does by itself if content lists none.
    void FindWrappers();

    void OnShow(UIElement& element, TransitionMode mode) override;
    void OnHide(UIElement& element, TransitionMode mode) override;

private:
    void ReleaseUnlessShowing();

    std::vector<Handle<AddressableWrapper>> wrappers;
    float releaseDelay = 0;
    bool isShowing = false;
};

} // namespace Project
