#include "content/effects/Effects.h"

#include "platform/host/Offscreen.h"
#include "support/AppTest.h"

namespace sky {
namespace {

using EffectsTest = AppTest;

TEST_F(EffectsTest, ParticlesFlowAtTheirRateOnGameTimeAndOutliveAStop) {
  Offscreen::Attach();
  auto& system = Spawn<ParticleSystem>();
  system.settings = {.rate = 100, .burst = 10, .life = {2, 2}};
  const uint64_t nextGameNumber = Random(Random::Game()).Next();
  system.Play();
  RunFor(1);
  EXPECT_NEAR(system.ParticleCount(), 110, 1);

  system.Stop();
  Time::SetScale(0);
  RunFor(5);
  EXPECT_NEAR(system.ParticleCount(), 110, 1);
  Time::SetScale(1);
  RunFor(2.1f);
  EXPECT_EQ(system.ParticleCount(), 0u);
  EXPECT_EQ(Random::Game().Next(), nextGameNumber);
}

TEST_F(EffectsTest, ABurstPlaysForAsLongWhenNothingIsDrawnButMakesNoParticles) {
  ParticleSystem& burst = Effects::PickupBurst(GameObject::Create("Coin"), "particle");
  for (const bool isDrawn : {false, true}) {
    if (isDrawn) Offscreen::Attach();
    burst.Play();
    RunFor(0.2f);
    EXPECT_TRUE(burst.IsPlaying());
    for (ParticleSystem* layer : burst.GetObject().GetAllInChildren<ParticleSystem>()) {
      EXPECT_EQ(layer->ParticleCount() > 0, isDrawn) << layer->Name();
    }
    RunFor(1);
    EXPECT_FALSE(burst.IsPlaying());
  }
}

TEST_F(EffectsTest, TyreMarksFaceUpBridgeNoGapAndFade) {
  Offscreen::Attach();
  Trail& marks = Effects::TyreMarks(GameObject::Create("Car"), "marks");
  for (const float z : {0, 1, 2}) marks.Extend({0, 0, z}, UP, 1);
  marks.Break();
  for (const float z : {5, 6, 500, 501}) marks.Extend({0, 0, z}, UP, 1);

  const Mesh& mesh = *marks.ShapeFor({}).mesh;
  float area = 0;
  for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
    const auto corner = [&](size_t index) { return mesh.positions[mesh.triangles[i + index]]; };
    area += glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
  }
  EXPECT_NEAR(area, 4 * marks.width, 1e-3);

  RunFor(marks.life + 1);
  EXPECT_EQ(marks.ShapeFor({}).mesh, nullptr);
}

}  // namespace
}  // namespace sky
