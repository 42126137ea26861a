/*
 * Defines small assets and behaviours and feeds the content system JSON for them, right and wrong,
 * to see what is built and what is said of it. The fixture registers the types and defines a Kit
 * of three assets, which tests extend through use, with and override. The last two tests watch
 * BuiltOnDemand, a count that stands still when a template was built ahead of its use.
 */
#include "engine/content/Content.h"

#include "engine/content/Fields.h"
#include "engine/content/Loading.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

NAMED_ENUM(Wood, int, Oak = 2, Pine);

struct Recipe final : Asset {
    int planks = 0;
    Wood wood = Wood::Oak;
    std::shared_ptr<Recipe> base;

    // A field passed straight to fields must be in the data, while an Optional one keeps its
    // default.
    void Describe(Fields& fields) override {
        fields("planks", planks);
        fields.Optional("wood", wood);
        fields.Optional("base", base);
    }
};

struct Door final : Behaviour {
    Handle<SceneObject> hinge;
    // The fixture gives the one name Nails, and the list is filled with the objects under it,
    // ending with Nail 3.
    std::vector<Handle<SceneObject>> nails;
    Colour paint;
    AssetRef<Recipe> recipe;

    void Describe(Fields& fields) override {
        fields("hinge", hinge);
        fields.Optional("nails", nails);
        fields.Optional("paint", paint);
        fields.Optional("recipe", recipe);
    }
};

/// Names templates, as a screen names the cards that it fills itself with.
struct Porch final : Behaviour {
    TemplateRef door;
    TemplateRef gate;

    void Describe(Fields& fields) override {
        fields.Optional("door", door);
        fields.Optional("gate", gate);
    }
};

class ContentLoader : public Testing::EngineTest {
protected:
    ContentLoader() {
        Types().Add<Recipe, Door, Porch>();
        Define("Kit", R"({ "assets": {
            "Paints": { "type": "Palette", "rust": "#FF8000" },
            "Plain": { "params": { "planks": 2 }, "type": "Recipe", "planks": "= (1 + 2) * $planks" },
            "Door": { "params": { "paint": "rust" }, // a comment
                      "Door": { "hinge": "Hinge", "nails": "Nails", "paint": "${paint}@0.5" },
                      "children": [ { "name": "Hinge" }, { "name": "Knob" }, { "name": "Nails", "children": [
                          { "name": "Nail #", "repeat": { "count": 3, "step": [0, 2, 0] } } ] } ] } } })");
    }
};

TEST_F(ContentLoader, TemplatesNestExtendAndRepeatAndTheirCopiesReferToThemselves) {
    const auto house = Build(R"({ "children": [
        { "name": "Door #", "use": "Door", "with": { "paint": "white" }, "repeat": { "count": 4, "radius": 5 },
          "override": { "Knob": null, "Hinge": { "at": [1, 0, 0] } }, "Door": { "recipe": "Plain" } } ] })");
    ASSERT_EQ(house->Children().size(), 4u);
    const auto second = house->Find("Door 2");
    const auto door = second->Get<Door>();
    EXPECT_EQ(door->hinge, second->Find("Hinge"));
    // The second of four doors stands a quarter round a ring of radius 5, at (5, 0, 0), and is
    // turned by as much, so the hinge's 1 along x becomes -1 along z.
    EXPECT_LT(glm::distance(door->hinge->Position(), Vec3(5, 0, -1)), 1e-4f);
    EXPECT_EQ(door->nails.back(), house->Find("Door 2/Nail 3"));
    EXPECT_EQ(door->nails.back()->LocalPosition().y, 4);
    EXPECT_EQ(door->paint, Colour::White().WithAlpha(0.5f));
    EXPECT_EQ(door->recipe.Load()->planks, 6);
    EXPECT_FALSE(second->Find("Knob"));
    // Taking the Knob away changed the doors of this house, not the template.
    EXPECT_TRUE(Instantiate(TemplateRef{"Door"})->Find("Knob"));
}

TEST_F(ContentLoader, DataExtendsAndNestsAndCanBeWritten) {
    Define("Fancy", R"({ "use": "Plain", "with": { "planks": 5 }, "wood": "Pine", "base": { "planks": 1 } })");
    const auto fancy = Load<Recipe>("Fancy");
    EXPECT_EQ(fancy->base->planks, 1);
    EXPECT_THAT(Fields::Of(*fancy).ToJson(), HasSubstr(R"("planks": 15, "wood": "Pine")"));
    // Loading again returns the same object, so a change to it would be seen by everyone who holds
    // it.
    EXPECT_EQ(fancy, Load<Recipe>("Fancy"));
}

TEST_F(ContentLoader, AFaultIsRefusedByFileAndField) {
    // Each text is paired with the path or words that its message must contain. Children are
    // counted from 0, so children[1] is the second.
    const std::pair<const char*, const char*> faults[] = {
        {R"({ "children": [ {}, { "att": 1 } ] })", "children[1].att: unknown key"},
        {R"({ "Window": {} })", "Window: unknown behaviour"},
        {R"({ "Door": {} })", R"(Door: "hinge" is missing)"},
        {R"({ "Door": { "hinge": "Nowhere" } })", "Door.hinge: no object"},
        {R"({ "Door": { "hinge": ".", "handle": 1 } })", "Door.handle: unknown key"},
        {R"({ "Door": { "hinge": ".", "paint": "puce" } })", "Door.paint: unknown colour"},
        {R"({ "Door": { "hinge": ".", "recipe": "Lost" } })", "Door.recipe: unknown asset"},
        {R"({ "use": "Door", "with": { "size": 1 } })", "with.size: unknown key"},
        {R"({ "use": "Door", "override": { "Bell": {} } })", "override.Bell: no such object"},
        {R"({ "at": [1, 2] })", "at: expected 3 numbers"},
        {R"({ "at": 1, "at": 2 })", "written twice"},
        {R"({ "at": )", "parse error"},
        {R"({ "type": "Cake" })", "type: unknown type"},
        {R"({ "type": "Recipe", "planks": 1.5 })", "planks: expected a whole number"},
        {R"({ "type": "Recipe", "planks": 1, "wood": "Elm" })", "wood: unknown name"},
        {R"({ "type": "Recipe", "planks": 1, "base": "Door" })", "is not a Recipe"},
    };
    int number = 0;
    for (const auto& [json, message] : faults) {
        const std::string id = fmt::format("Faulty{}", ++number);
        // Both steps run inside the lambda, so the fault may show when the text is defined or when
        // it is loaded. A new id for each text ties the message to its own file.
        const auto load = [&, json = json] {
            Define(id, json);
            LoadAsset(id);
        };
        EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(id + ".json"), HasSubstr(message))));
    }
}

TEST_F(ContentLoader, CheckingFindsLoopsWrongReferencesAndUnusedAssets) {
    Define("Loop", R"({ "children": [ { "use": "Loop" } ] })");
    Define("Wrong", R"({ "use": "Door", "Door": { "recipe": "Door" } })");
    EXPECT_THAT(Use<Content>().CheckAll(), ElementsAre(HasSubstr("needs itself"), HasSubstr("is not a Recipe")));
    // Loop counts as used because it names itself, and Door because Wrong names it.
    EXPECT_THAT(Use<Content>().Unreferenced(), ElementsAre("Plain", "Wrong"));
}

TEST_F(ContentLoader, TemplatesThatFieldsNameAreBuiltAheadAndAFaultWaitsForTheirUse) {
    Define("Broken", R"({ "Window": {} })");
    Define("Gate", R"({ "children": [ { "name": "Bar" } ] })");
    Define("Shed", R"({ "Porch": { "door": "Broken", "gate": "Gate" } })");
    Content& content = Use<Content>();
    // False says that nothing waits to be built; loading Shed then queues Broken and Gate. One
    // call with no time takes one of them and answers true because the other still waits, and the
    // second call empties the queue.
    EXPECT_FALSE(content.BuildAhead(0));
    LoadAsset("Shed");
    const auto demanded = content.BuiltOnDemand();

    // One at least, however little time is given; the faulty one counts as tried.
    EXPECT_TRUE(content.BuildAhead(0));
    EXPECT_FALSE(content.BuildAhead(0));
    EXPECT_TRUE(Instantiate(TemplateRef{"Gate"})->Find("Bar"));
    EXPECT_EQ(content.BuiltOnDemand(), demanded);
    // The fault in Broken was kept quiet while building ahead, and is thrown to whoever loads it.
    EXPECT_THROW(LoadAsset("Broken"), ContentError);
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(ContentLoader, QuietFramesBuildAheadWhatEachLoadNames) {
    Define("Gate", R"({ "children": [ { "name": "Bar" } ] })");
    Define("Shed", R"({ "Porch": { "gate": "Gate" } })");
    // Held to the end of the test because it also has to serve the second load; an emptied queue
    // does not end it.
    const Subscription ahead = BuildAheadInQuietFrames();
    LoadAsset("Shed");
    // The frame that loaded the shed was busy, and so are the few after it.
    RunFrames(6);
    auto demanded = Use<Content>().BuiltOnDemand();
    // Had Gate not been ready, this would have built it and raised the count.
    Instantiate(TemplateRef{"Gate"});
    EXPECT_EQ(Use<Content>().BuiltOnDemand(), demanded);

    // What is loaded later, as a new city is, names more.
    Define("Fence", R"({ "children": [ { "name": "Post" } ] })");
    Define("Barn", R"({ "Porch": { "gate": "Fence" } })");
    LoadAsset("Barn");
    RunFrames(6);
    demanded = Use<Content>().BuiltOnDemand();
    Instantiate(TemplateRef{"Fence"});
    EXPECT_EQ(Use<Content>().BuiltOnDemand(), demanded);
    EXPECT_TRUE(ahead.IsActive());
}

} // namespace
} // namespace Engine
