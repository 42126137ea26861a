/*
 * Gives a guest's body props and a bow's worth of targets, and checks where the objects end up and
 * that none are left behind. Props are asked for by template and appear some frames later, so the
 * tests run frames between equipping and looking. What is disarmed is handed back as a loose
 * object, while what is released goes away.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "visitors/VisitorsTest.h"
#include "visitors/equipment/ArcherController.h"
#include "visitors/equipment/EquipmentController.h"

namespace Project {
namespace {

using Testing::IsAt;

class EquipmentTest : public Testing::VisitorsTest {
protected:
    void Equip(std::initializer_list<const char*> props) {
        for (const char* prop : props) hands->Equip(TemplateRef{prop});
    }

    Handle<SceneObject> body = Make("Guest1");
    // Taken from the body, so it has to stay declared after it.
    Handle<EquipmentController> hands = body->Get<EquipmentController>();
};

TEST_F(EquipmentTest, PropsGoToTheirHandsAndAreLetGoNewestFirst) {
    Equip({"Sword", "Shield", "Spear"});
    RunFrames(2);
    EXPECT_EQ(body->Find("Shield")->Parent()->Name(), "hand.L");
    // Read while the spear is still held, to show that letting go leaves it where it was.
    const Vec3 held = body->Find("Spear")->Position();

    const auto spear = hands->Disarm(SlotType::RightHand);
    EXPECT_EQ(spear->Object().Name(), "Spear");
    EXPECT_EQ(spear->Object().Parent(), nullptr);
    EXPECT_THAT(spear->Object().Position(), IsAt(held));
    // The right hand works as a stack: Spear went in after Sword and comes out first, and a third
    // call finds the hand empty.
    EXPECT_EQ(hands->Disarm(SlotType::RightHand)->Object().Name(), "Sword");
    EXPECT_FALSE(hands->Disarm(SlotType::RightHand));
}

TEST_F(EquipmentTest, NothingIsLeftOfPropsThatAreReleasedStillLoadingOrNoItems) {
    const int objects = Use<Scene>().ObjectCount();
    Equip({"Sword", "Jar"});
    RunFrames(2);
    EXPECT_EQ(log.Take().size(), 1u);
    Equip({"Shield"});
    // No frame has run since the shield was asked for, so this release meets a prop that is still
    // loading.
    hands->DisarmAndReleaseAll();
    RunFrames(2);
    EXPECT_EQ(Use<Scene>().ObjectCount(), objects);
}

TEST_F(EquipmentTest, AnArchersAnimationShootsArrowsThatStickAndThenGo) {
    const auto target = Build(R"({ "at": [0, 2, 30] })");
    body->Get<ArcherController>()->SetTargets({target}, {"FireArrow"});
    body->Get<Animator>()->Play("Shoot");
    Handle<Arrow> arrow;
    // Ends once an arrow exists and has no parent, that is, once it has left the archer; 500
    // frames is the limit if that does not happen.
    for (int frame = 0; frame < 500 && (!arrow || arrow->Object().Parent()); ++frame) {
        RunFrames();
        arrow = FindInScene<Arrow>();
    }
    EXPECT_EQ(arrow->Object().Name(), "FireArrow");
    RunSeconds(1.5f);
    EXPECT_THAT(arrow->Object().Position(), IsAt(target->Position()));
    RunSeconds(2);
    // The handle turns false when its arrow is destroyed, so no search of the scene is needed.
    EXPECT_FALSE(arrow);

    target->Destroy();
    RunSeconds(10);
    hands->DisarmAndReleaseAll();
    RunFrames();
    EXPECT_FALSE(FindInScene<Arrow>());
}

} // namespace
} // namespace Project
