/*
 * Follows the pets from sale to stroll. The first test buys both at their homes through the
 * store's dialog, while the second grants them by code and checks that they outlast a restart and
 * a move. Pets() searches below the current city's object, so it has to be asked anew after each
 * change.
 */
#include "world/pets/Pets.h"

#include "game/mechanics/MechanicsTest.h"
#include "world/money/AdsController.h"
#include "world/money/MasterOfCoins.h"

namespace Project {
namespace {

class PetsTest : public MechanicsTest {
protected:
    /// The store's own dialog is no UI element.
    void ConfirmThePayment() {
        const auto targets = Playtest::Targets();
        const auto found =
            std::ranges::find_if(targets, [](const auto& target) { return target.name.ends_with("Confirm"); });
        // Without this stop, a missing dialog would have the end of the list dereferenced below.
        ASSERT_NE(found, targets.end());
        Tap(found->name);
    }
};

std::vector<Handle<PetBehaviour>> Pets() {
    return Game::City().GameObject()->GetAllInChildren<PetBehaviour>();
}

TEST_F(PetsTest, AHomeSellsItsPetAndThePetMovesIn) {
    const auto offers = {std::pair("World/Lamb's_tower", "LambOffer"), std::pair("World/Dog's_house", "NoAdsOffer")};
    for (const auto& [home, offer] : offers) {
        Tap(home);
        EXPECT_TRUE(CanTap(std::string(offer) + "/Body/Buy")) << home;
        game->Back();
        game->Wait(1);
    }
    // Looking at both offers and going back must not bring a pet in.
    EXPECT_TRUE(Pets().empty());

    for (const auto& [home, offer] : offers) {
        Tap(home);
        Tap(std::string(offer) + "/Body/Buy");
        ConfirmThePayment();
        game->Back();
        game->Wait(1);
    }
    game->Step(3);
    EXPECT_EQ(Pets().size(), 2);
    for (const auto& [home, offer] : offers) {
        Tap(home);
        EXPECT_FALSE(CanTap(std::string(offer) + "/Body/Buy")) << home;
    }
}

TEST_F(PetsTest, OwnedPetsStrollInEveryCityAndSession) {
    Game::MasterOfCoins().PurchaseLamb();
    Game::SessionController().AdsController().PurchaseNoAds();
    ComeBackAfter(1);
    Relocate();
    game->Step(3);
    ASSERT_EQ(Pets().size(), 2);
    for (const auto& pet : Pets()) {
        // The start is taken when the pet's own turn comes, so the second gets no credit for
        // ground covered while the first was being watched.
        const Vec3 start = pet->Object().Position();
        EXPECT_TRUE(game->WaitUntil([&] { return glm::distance(pet->Object().Position(), start) > 3; }, 60));
    }
}

} // namespace
} // namespace Project
