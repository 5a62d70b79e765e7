/*
 * Checks how particle systems and tyre marks behave over game time, and how much of the view they
 * cover. Most tests attach an offscreen device first, since a burst makes no particles when
 * nothing is drawn. They play an effect, step frames, and then count particles or measure the mesh
 * that the effect returns for a given eye.
 */
#include "content/effects/Effects.h"

#include "platform/host/Offscreen.h"
#include "support/AppTest.h"

namespace sky {
namespace {

using EffectsTest = AppTest;

/// The share of a picture, 58 degrees high and 16:9, that the cards of `system` would cover from `eye`, counting
/// each as if nothing else lay behind it, and a faded one by its opacity.
float ShareOfView(ParticleSystem& system, const Pose& eye) {
  const Mesh* mesh = system.ShapeFor(eye).mesh;
  if (!mesh) return 0;
  // The area of the picture at a distance of 1: 2 * tan(29°) high and 16/9 of that wide, about
  // 2.19.
  const float picture = 4 * std::pow(std::tan(glm::radians(29.0f)), 2.0f) * 16 / 9;
  float covered = 0;
  // Each card is four corners in a row, so the mean of corners 0 and 2 is its middle.
  for (size_t corner = 0; corner < mesh->positions.size(); corner += 4) {
    const Vec3* card = &mesh->positions[corner];
    const Vec3 middle = (card[0] + card[2]) / 2.0f;
    const float ahead = glm::dot(middle - eye.position, eye.rotation * FORWARD);
    // Leaves out cards behind the eye or almost at it, where the division by the squared distance
    // would blow up.
    if (ahead <= 0.1f) continue;
    const float side = glm::distance(card[0], card[1]);
    const float across = glm::distance(card[1], card[2]);
    // An area shrinks with the square of its distance: an opaque card of 1 x 1 m, 2 m ahead,
    // counts 0.25 of 2.19, or 11%. One card counts at most a whole picture, but the sum may exceed
    // it.
    covered += std::min(side * across / (ahead * ahead), picture) * mesh->colors[corner].a / 255.0f;
  }
  return covered / picture;
}

TEST_F(EffectsTest, ParticlesFlowAtTheirRateOnGameTimeAndOutliveAStop) {
  Offscreen::Attach();
  auto& system = Spawn<ParticleSystem>();
  system.settings = {.rate = 100, .burst = 10, .life = {2, 2}};
  // Draws from a copy, which leaves the game's own generator where it was. The last check then
  // proves that the particles took no number from it.
  const uint64_t nextGameNumber = Random(Random::Game()).Next();
  system.Play();
  RunFor(1);
  // The burst of 10 and 100 a second for 1 s; none has yet reached its life of 2 s.
  EXPECT_NEAR(system.ParticleCount(), 110, 1);

  system.Stop();
  Time::SetScale(0);
  RunFor(5);
  EXPECT_NEAR(system.ParticleCount(), 110, 1);
  Time::SetScale(1);
  // Just longer than a particle's life, so even those born right before the stop are gone.
  RunFor(2.1f);
  EXPECT_EQ(system.ParticleCount(), 0u);
  EXPECT_EQ(Random::Game().Next(), nextGameNumber);
}

TEST_F(EffectsTest, ABurstPlaysForAsLongWhenNothingIsDrawnButMakesNoParticles) {
  ParticleSystem& burst = Effects::PickupBurst(GameObject::Create("Coin"), "particle");
  // The pass without a device has to come first, as the device stays attached afterwards.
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

TEST_F(EffectsTest, APickupBurstThatTheCarLeavesBehindNeverFillsTheChaseView) {
  Offscreen::Attach();
  // The chase camera trails the car by about 7 m, 2 m higher, and passes through the burst that the car set off.
  for (const float speed : {40.0f, 120.0f, 250.0f}) {
    ParticleSystem& burst = Effects::PickupBurst(GameObject::Create("Coin"), "particle");
    burst.GetTransform().SetLocalPosition(UP);
    burst.Play();
    float most = 0;
    for (int frame = 1; frame <= 60; ++frame) {
      RunFrames();
      // Speed in km/h over 3.6 gives m/s: at 120 km/h the car is 16.7 m on after 30 frames, and
      // the eye, 7 m behind, has passed the burst at z = 0.
      const Vec3 car(0, 0.6f, speed / 3.6f * frame * FRAME);
      const Vec3 eye = car + Vec3(0, 2, -7);
      most = std::max(most, ShareOfView(burst, {eye, LookRotation(car - eye)}));
    }
    EXPECT_LT(most, 0.1f) << speed << " km/h";
  }
}

TEST_F(EffectsTest, TyreMarksFaceUpBridgeNoGapAndFade) {
  Offscreen::Attach();
  Trail& marks = Effects::TyreMarks(GameObject::Create("Car"), "marks");
  for (const float z : {0, 1, 2}) marks.Extend({0, 0, z}, UP, 1);
  marks.Break();
  // The jump from 6 to 500 is too long to be joined even without a Break.
  for (const float z : {5, 6, 500, 501}) marks.Extend({0, 0, z}, UP, 1);

  const Mesh& mesh = *marks.ShapeFor({}).mesh;
  float area = 0;
  for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
    const auto corner = [&](size_t index) { return mesh.positions[mesh.triangles[i + index]]; };
    // The area is signed, so a triangle facing down would lower the sum. The strips 0 to 2, 5 to 6
    // and 500 to 501 add up to a length of 4.
    area += glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
  }
  EXPECT_NEAR(area, 4 * marks.width, 1e-3);

  RunFor(marks.life + 1);
  EXPECT_EQ(marks.ShapeFor({}).mesh, nullptr);
}

}  // namespace
}  // namespace sky
