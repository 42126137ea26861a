/*
 * Checks how assets are found, loaded and pooled, using a bundle written to a temporary folder and
 * a database defined in memory. A test first starts the asset system, because the static
 * AssetSystem calls work on the database it was given. Lookups then go by id, type or label to a
 * loader, and prefab instances return to a pool on release. Refusals show up as null plus lines in
 * the shared log, and Take empties that log for the next check.
 */
#include <fstream>

#include "core/CoreTest.h"
#include "core/assets/AssetLoader.h"
#include "core/assets/AssetPool.h"
#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "support/Folders.h"

namespace Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct Recipe final : Asset {
    void Describe(Fields& fields) override { fields("eggs", eggs); }
    int eggs = 0;
};
struct Menu final : Asset {};
struct Spark final : Behaviour {};
struct Smoke final : Behaviour {};

class Assets : public Testing::CoreTest {
protected:
    // Pie has 7 eggs in the bundle file but 3 through its database entry, whose asset is Cake, so
    // the number of eggs tells which loader served it. Oven reuses Flash from inside the bundle,
    // and Stew names a bundle, cellar, that has no file on disk.
    Assets() {
        Types().Add<Recipe, Menu, Spark>();
        std::filesystem::create_directory(folder.Path() / "AssetBundles");
        std::ofstream(folder.Path() / "AssetBundles" / "kitchen")
            << R"({ "assets": { "Pie": { "type": "Recipe", "eggs": 7 }, "Oven": { "use": "Flash" } } })";
        Use<Content>().AddFolder(folder.Path());
        Define("Things", R"({ "assets": {
            "Cake": { "type": "Recipe", "eggs": 3, "labels": ["Unique", "food"] },
            "Burnt": { "type": "Recipe" },
            "Flash": { "Spark": {} },
            "Database": { "type": "GameAssetsDatabaseScriptableObject", "assetInfos": [
                { "assetId": "Pie", "location": "kitchen", "asset": "Cake", "assetLabels": ["food"] },
                { "assetId": "Oven", "location": "kitchen" },
                { "assetId": "Stew", "location": "cellar" },
                { "assetId": "Dessert", "assetLoadType": "Project", "asset": "Cake" } ] } } })");
    }

    // The doubled braces are literal ones for fmt. The extra text lands right after the
    // AssetSystem object, so it must be empty or begin with a comma.
    void Start(bool editorMode = false, std::string_view more = "") {
        Build(fmt::format(R"({{ "AssetSystem": {{ "assetDatabase": "Database", "editorMode": {} }} {} }})", editorMode,
                          more))
            ->Get<AssetSystem>()
            ->Initialize();
    }

    static AssetBundlesManager& Bundles() { return AssetSystem::Loader().assetBundlesManager; }

    Testing::TemporaryFolder folder;
};

TEST_F(Assets, AreFoundByIdTypeAndLabel) {
    Start();
    // With no id, the asset of that type labelled Unique is given, here Cake; Pie has no such
    // label.
    EXPECT_EQ(AssetSystem::GetObject<Recipe>()->eggs, 3);
    EXPECT_EQ(AssetSystem::GetObject<Recipe>("Dessert"), AssetSystem::GetObject<Recipe>("Cake"));
    EXPECT_THAT(AssetSystem::GetAssetIdsByLabel("food"), ElementsAre("Pie", "Cake"));
    EXPECT_THAT(AssetSystem::GetAssetIdsByLabel("all"), testing::IsSupersetOf({"Stew", "Flash"}));
    EXPECT_THAT(AssetSystem::GetAssetIdsByLabel("drink"), ElementsAre());
    EXPECT_THAT(log.Take(), ElementsAre());
}

TEST_F(Assets, WhatCannotBeGivenIsLoggedAndNull) {
    Start();
    EXPECT_FALSE(AssetSystem::GetObject<Menu>());
    EXPECT_THAT(log.Take(), ElementsAre(StartsWith("Нет уникального ассета в базе для типа Menu")));
    EXPECT_FALSE(AssetSystem::GetObject<Recipe>("Soup"));
    EXPECT_THAT(log.Take(), ElementsAre("Нет информации об ассете в базе Soup", "Нет ассета Soup в базе ассетов"));
    EXPECT_FALSE(AssetSystem::GetObject<Menu>("Dessert"));
    EXPECT_THAT(log.Take(), ElementsAre("Ассет Dessert не является типом Menu"));
    // Burnt has no eggs, and Describe names that field, so the load fails with one line for the
    // field and one for the asset.
    EXPECT_FALSE(AssetSystem::GetObject<Recipe>("Burnt"));
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("eggs"), StartsWith("Не загружается ассет")));
    EXPECT_FALSE(AssetSystem::GetObject<Recipe>("Stew"));
    EXPECT_THAT(log.Take(), ElementsAre(testing::EndsWith("/AssetBundles/cellar")));
    EXPECT_FALSE(AssetSystem::GetAsset<Smoke>("Flash"));
    EXPECT_THAT(log.Take(), ElementsAre("Нет компонента Smoke на префабе Flash"));
}

TEST_F(Assets, TwoUniqueAssetsOfOneTypeAreRefused) {
    Define("Tart", R"({ "type": "Recipe", "eggs": 1, "labels": ["Unique"] })");
    EXPECT_THROW(StartAssetSystem(), ContentError);
}

TEST_F(Assets, TheRuntimeLoaderLeavesABundleAsItFoundIt) {
    Start();
    const auto pie = AssetSystem::GetObject<Recipe>("Pie");
    EXPECT_EQ(pie->eggs, 7);
    EXPECT_EQ(pie->Id(), "Pie");
    EXPECT_FALSE(Bundles().BundleLoaded("kitchen"));

    // A bundle that was open before the load stays open; above, the loader left closed the one it
    // found closed.
    Bundles().LoadBundle("kitchen");
    EXPECT_TRUE(AssetSystem::GetAsset<Spark>("Oven"));
    EXPECT_TRUE(Bundles().BundleLoaded("kitchen"));
}

TEST_F(Assets, TheEditorLoaderOpensNoBundle) {
    Start(true);
    EXPECT_EQ(AssetSystem::GetObject<Recipe>("Pie")->eggs, 3);
}

TEST_F(Assets, ReleasedInstancesComeBackOnceEachAndDestroyedOnesNever) {
    Start();
    const auto first = AssetSystem::GetAsset("Flash"), second = AssetSystem::GetAsset("Flash");
    EXPECT_FALSE(first->IsActiveSelf());
    first->SetActive(true);
    // First is released twice but may enter the pool only once: after it is handed out again, the
    // next request must build a new instance. Second is destroyed while pooled and must not come
    // back.
    for (const auto& instance : {second, first, first}) AssetSystem::Release(*instance);
    EXPECT_FALSE(first->IsActiveSelf());
    second->Destroy();

    const auto stage = SceneObject::Create("Stage");
    stage->SetPosition({1, 0, 0});
    EXPECT_EQ(AssetSystem::GetAsset("Flash", {5, 0, 0}, Euler({}), stage), first);
    // World x 5 under a parent at x 1 gives local x 4.
    EXPECT_EQ(first->LocalPosition(), Vec3(4, 0, 0));
    EXPECT_TRUE(first->IsActiveSelf());

    const auto fresh = AssetSystem::GetAsset<Spark>("Flash", stage);
    EXPECT_NE(&fresh->Object(), first.Get());
    EXPECT_EQ(fresh->Object().Parent(), stage.Get());
}

TEST_F(Assets, TheWarmUpFillsThePoolAndClosesItsBundles) {
    Start(false, R"(, "AssetSystemInitializer": {},
        "AssetBundleCacheCreator": { "cachedAssetBundles": ["kitchen"], "unloadAssetBundles": ["kitchen"] },
        "AssetCacheCreator": { "assetsToLoad": [{ "assetId": "Pie" }] },
        "AssetPoolCreator": { "assetsToPool": [{ "assetId": "Oven", "amount": 3 }] })");
    RunFrames();
    // With the bundle files gone, Pie can only come from what the warm-up cached.
    std::filesystem::remove_all(folder.Path() / "AssetBundles");
    EXPECT_FALSE(Bundles().BundleLoaded("kitchen"));
    EXPECT_EQ(AssetPool::Instance()->Object().Children().size(), 3u);
    EXPECT_TRUE(AssetSystem::GetObject<Recipe>("Pie"));
}

} // namespace
} // namespace Core
