/*
 * Checks when content that loads on request appears and when it is let go again. It is driven by a
 * UI element's show and hide handlers, by an object switched on and off, and by direct requests.
 * Loads take effect over later frames, so each test starts one, runs some frames or seconds, and
 * then looks at the image or the children. Most of the cases interrupt a load or a release before
 * it is done.
 */
#include "app/ShellTest.h"
#include "app/addressables/AddressableWrappers.h"
#include "app/addressables/AssetReferences.h"
#include "app/addressables/SpriteLoader.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Project {
namespace {

// Gives a loader a component to live on, filled from the "loader" field. The last test uses it
// simply as a host for routines.
struct Portrait final : Behaviour {
    void Describe(Fields& fields) override { fields("loader", loader); }
    SpriteLoader loader;
};

using Addressables = Testing::ShellTest;

TEST_F(Addressables, AnElementsWrappersAreReleasedOnlyIfItIsHiddenWhenTheDelayEnds) {
    const auto object = Build(R"({ "UiElementWithType": { "uiElementType": "Unknown", "useElementHandlers": true },
        "SimpleShowHandler": {}, "AddressableSpritesHandler": { "releaseDelay": 1 }, "SimpleHideHandler": {},
        "Image": {}, "SpriteWrapper": { "asset": "coin.svg" } })");
    const auto element = object->Get<UIElement>();
    const auto wrapper = object->Get<SpriteWrapper>();
    element->Show();
    EXPECT_EQ(object->Get<Image>()->GetColour().a, 0);
    RunFrames(2);
    EXPECT_EQ(object->Get<Image>()->GetColour(), Colour::White());
    EXPECT_EQ(object->Get<Image>()->GetSprite(), Load<Sprite>("coin.svg"));

    // The first Hide starts the one-second release delay, but the element is shown again by the
    // time it ends, so the sprite stays loaded. Only the second Hide, left alone for 1.1 s,
    // releases it.
    element->Hide();
    element->Show();
    RunSeconds(2);
    element->Hide();
    EXPECT_TRUE(wrapper->IsLoaded());
    RunSeconds(1.1f);
    EXPECT_FALSE(wrapper->IsLoaded());
    wrapper->Load();
    EXPECT_FALSE(wrapper->IsLoaded()) << "its object is inactive";
}

TEST_F(Addressables, APrefabWrapperNeverKeepsMoreThanOneInstance) {
    Define("Thing", "{}");
    const auto object = Build(
        R"({ "PrefabWrapper": { "reference": "Thing", "loadOnEnable": true, "releaseOnDisable": true, "delay": 0.1 } })");
    // The differing frame counts make each switch-off meet the delayed load at another stage.
    for (const int frames : {1, 5, 6, 20}) {
        RunFrames(frames);
        object->SetActive(false);
        object->SetActive(true);
    }
    // One frame after the last switch-on the 0.1 s delay is still running, so there is no child
    // yet. A second later there is exactly one, so the interrupted rounds added none.
    RunFrames();
    EXPECT_EQ(object->Children().size(), 0u);
    RunSeconds(1);
    EXPECT_EQ(object->Children().size(), 1u);
}

TEST_F(Addressables, ASpriteLoaderShowsOnlyItsLastRequestAndStaysClearIfThatFails) {
    Types().Add<Portrait>();
    SpriteLoader& loader = Build(R"({ "Image": {}, "Portrait": { "loader": "." } })")->Get<Portrait>()->loader;
    loader.Load({"coin.svg"});
    // Replaces the request for the coin before any frame has run. As this one fails, the image
    // must stay clear instead of falling back to the coin.
    loader.Load({"nobody.svg"});
    RunFrames(2);
    EXPECT_EQ(loader.GetImage()->GetColour(), Colour::Clear());
    EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr("nobody.svg")));

    loader.Load({"gem.svg"});
    RunFrames(2);
    EXPECT_EQ(loader.GetImage()->GetSprite(), Load<Sprite>("gem.svg"));
    EXPECT_EQ(loader.GetImage()->GetColour(), Colour::White());
}

TEST_F(Addressables, AHostThatStopsLeavesNoInstanceBehind) {
    Define("Thing", "{}");
    const auto host = SceneObject::Create("Host")->Add<Portrait>();
    const auto request = [&] {
        AssetReferenceExtensions::InstantiateGameObject(*host, {"Thing"}, {1, 2, 3}, Euler({}), nullptr);
    };
    request();
    // Stops the host while its request is still pending. The second request then shows that the
    // same host can still create instances.
    host->StopAllRoutines();
    RunFrames(3);
    EXPECT_FALSE(Use<Scene>().Root().Find("Thing"));
    request();
    RunFrames(3);
    EXPECT_EQ(Use<Scene>().Root().Find("Thing")->Position(), Vec3(1, 2, 3));
}

} // namespace
} // namespace Project
