#include "world/pets/Pets.h"

#include "game/mechanics/MechanicsTest.h"
#include "world/money/AdsController.h"
#include "world/money/MasterOfCoins.h"

namespace Project {
namespace {

using PetsTest = MechanicsTest;

std::vector<Handle<PetBehaviour>> Pets() {
    return Game::City().GameObject()->GetAllInChildren<PetBehaviour>();
}

TEST_F(PetsTest, AHomeOffersItsPetUntilThePetMovesIn) {
    const auto offers = {std::pair("World/Lamb's_tower", UiElementType::InAppLamb),
                         std::pair("World/Dog's_house", UiElementType::InAppNoAds)};
    for (const auto& [home, offer] : offers) {
        Tap(home);
        EXPECT_TRUE(game->IsShowing(offer)) << home;
        game->Back();
        game->Wait(1);
    }
    EXPECT_TRUE(Pets().empty());

    Game::MasterOfCoins().PurchaseLamb();
    Game::SessionController().AdsController().PurchaseNoAds();
    game->Step(3);
    EXPECT_EQ(Pets().size(), 2);
    for (const auto& [home, offer] : offers) {
        Tap(home);
        EXPECT_FALSE(game->IsShowing(offer)) << home;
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
        const Vec3 start = pet->Object().Position();
        EXPECT_TRUE(game->WaitUntil([&] { return glm::distance(pet->Object().Position(), start) > 3; }, 60));
    }
}

} // namespace
} // namespace Project
