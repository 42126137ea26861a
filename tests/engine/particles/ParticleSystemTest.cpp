/*
 * Checks how many particles a system holds over time, how flat ones move and grow, and that code
 * may change particles in place.
 */
#include "engine/particles/ParticleSystem.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

using ParticleSystemTest = Testing::EngineTest;

TEST_F(ParticleSystemTest, EmitsUntilStoppedAndLetsParticlesLiveOutTheirTime) {
    const auto fountain = Build(R"({ "ParticleSystem": { "rate": 10, "lifetime": 2 },
        "children": [ { "name": "Splash", "ParticleSystem": { "burst": 5, "loop": false, "lifetime": 9 } } ] })");
    const auto jet = fountain->Get<ParticleSystem>(), splash = fountain->Find("Splash")->Get<ParticleSystem>();
    RunSeconds(1);
    EXPECT_FALSE(jet->IsPlaying());

    jet->Play();
    RunSeconds(3);
    // 3 seconds at a rate of 10 emit 30, and the 10 from the first second have outlived their 2
    // seconds. Play() has also started the child's single burst.
    EXPECT_NEAR(jet->Particles().size(), 20, 1);
    EXPECT_EQ(splash->Particles().size(), 5);

    jet->Stop();
    RunSeconds(1);
    EXPECT_NEAR(jet->Particles().size(), 10, 1);
    fountain->SetActive(false);
    EXPECT_FALSE(splash->IsPlaying());
}

TEST_F(ParticleSystemTest, FlatParticlesKeepToTheirFanAndCanBeSteered) {
    // Asks a copy for the next roll, so that the shared generator isn't moved on. The last check
    // shows that the particles didn't draw from it either.
    const std::uint64_t nextRoll = Random(Chance()).Next();
    const auto coins = Build(R"({ "ParticleSystem": { "playOnEnable": true, "flat": true, "burst": 30, "spread": 45,
                                  "speed": 10, "sizeOverLife": [1, 3] } })")
                           ->Get<ParticleSystem>();
    RunSeconds(0.5f);
    for (const Particle& particle : coins->Particles()) {
        EXPECT_NEAR(glm::length(Vec2(particle.position)), 5, 0.01f);
        EXPECT_GE(particle.position.y, std::abs(particle.position.x) - 0.01f);
        EXPECT_NEAR(coins->SizeOf(particle), 2, 0.01f);
    }

    coins->Particles()[0].remainingLifetime = 0;
    coins->Particles()[1].customData1.x = 7;
    RunFrames();
    // The first particle is gone and the marked second has moved up, so removal keeps the order.
    EXPECT_EQ(coins->Particles()[0].customData1.x, 7);
    EXPECT_EQ(Chance().Next(), nextRoll);
}

} // namespace
