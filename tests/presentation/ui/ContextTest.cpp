/*
 * Checks the value holder passed to interface elements: which types it can be read as, which it
 * refuses and when it counts as empty. Small local classes cover shared objects, and a real scene
 * object covers handles.
 */
#include "presentation/ui/Context.h"

#include "presentation/ui/UiElementsRoot.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Project;

struct Base {
    virtual ~Base() = default;
    int base = 1;
};
struct Interface {
    virtual ~Interface() = default;
    int side = 2;
};
// Interface is a virtual base unrelated to Base, so getting from one to the other needs a cast
// that looks at the object's real class at run time.
struct Whole : Base, virtual Interface {};
enum class Page { First, Second };

using ContextTest = EngineTest;

TEST_F(ContextTest, GivesASharedObjectAsAnyOfItsClasses) {
    const Context context = std::shared_ptr<Base>(std::make_shared<Whole>());
    EXPECT_EQ(context.As<std::shared_ptr<Base>>()->base, 1);
    EXPECT_EQ(context.As<std::shared_ptr<Interface>>()->side, 2);
    EXPECT_TRUE(context.Is<std::shared_ptr<const Whole>>());
    EXPECT_FALSE(context.Is<int>());
    EXPECT_FALSE(Context(std::make_shared<Base>()).Is<std::shared_ptr<Whole>>());
    // A null pointer counts as empty, even though its type is known.
    EXPECT_TRUE(Context(std::shared_ptr<Base>()).IsEmpty());
}

TEST_F(ContextTest, TakesAnIntegerForAnEnumButNoEnumForAnInteger) {
    EXPECT_EQ(Context(1).As<Page>(), Page::Second);
    EXPECT_EQ(Context(Page::Second).As<Page>(), Page::Second);
    EXPECT_FALSE(Context(Page::Second).Is<int>());
    // A float is not converted to an integer, and Require throws where Is would return false.
    EXPECT_THROW(Context(1.5f).Require<int>(), std::invalid_argument);
}

TEST_F(ContextTest, EmptiesWhenItsSceneThingGoes) {
    const auto object = SceneObject::Create("Thing");
    // The handle is stored as a Behaviour but is still recognized as the more specific UIElement.
    const Context context = Handle<Behaviour>(object->Add<SimpleElementsContainer>());
    EXPECT_TRUE(context.Is<Handle<UIElement>>());
    object->Destroy();
    RunFrames();
    EXPECT_TRUE(context.IsEmpty());
}

} // namespace
} // namespace Testing
