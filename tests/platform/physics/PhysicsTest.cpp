/*
 * Checks rigid bodies, triggers, layers and casts in small scenes of boxes. A ContactLog on an
 * object writes down the contacts it hears as text, and the tests move bodies, step time and
 * compare positions and those lists. Expected numbers follow from free fall, from speed times
 * time, or from the faces of boxes one metre wide.
 */
#include <limits>

#include "support/DrivingTest.h"

namespace sky {
namespace {

using testing::ElementsAre;

struct ContactLog : Component {
  void OnTriggerEnter(Collider& other) override {
    heard.push_back("enter " + other.Name());
    // Switches its own collider off from within the callback, so the change must take effect while
    // contacts are still being reported.
    if (isOneShot) Require<Collider>().SetEnabled(false);
  }
  void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Name()); }
  void OnCollisionEnter(const Collision& collision) override {
    heard.push_back("hit " + collision.collider->Name());
    // Kept so that a test can look at the speed and normal of the latest hit.
    last = collision;
  }

  std::vector<std::string> heard;
  Collision last;
  bool isOneShot = false;
};

class PhysicsTest : public DrivingTest {
 protected:
  static Rigidbody& AddCrate(Vec3 position) {
    GameObject& crate = AddBox(position, Vec3(1)).GetObject();
    crate.name = "Crate";
    return crate.Add<Rigidbody>(10.0f);
  }

  static ContactLog& AddGate(Vec3 position, Vec3 size = {10, 10, 0.05f}) {
    Collider& gate = AddBox(position, size);
    gate.SetTrigger(true);
    gate.GetObject().name = "Gate";
    return gate.GetObject().Add<ContactLog>();
  }
};

TEST_F(PhysicsTest, ABodyLandsOnceSleepsAndFallsWhenItsSupportGoes) {
  Collider& ground = AddGround();
  Rigidbody& crate = AddCrate({0, 5.5f, 0});
  auto& crateLog = crate.GetObject().Add<ContactLog>();
  auto& groundLog = ground.GetObject().Add<ContactLog>();

  ASSERT_TRUE(RunUntil([&] { return crate.IsSleeping(); }));
  EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.05f);
  EXPECT_THAT(crateLog.heard, ElementsAre("hit Box"));
  EXPECT_THAT(groundLog.heard, ElementsAre("hit Crate"));
  // A fall of 5 m, from a centre at 5.5 to one at 0.5, ends at sqrt(2 * 9.81 * 5), about 9.9 m/s.
  EXPECT_NEAR(crateLog.last.ImpactSpeed(), 9.9f, 0.3f);
  // The normal points towards the one that hears of the hit: up for the crate, down for the
  // ground.
  EXPECT_NEAR(crateLog.last.normal.y, 1, 0.01f);
  EXPECT_NEAR(groundLog.last.normal.y, -1, 0.01f);

  Destroy(ground.GetObject());
  RunFor(1);
  // The sleeping crate has to wake when its support goes; one second of fall takes it from 0.5 to
  // about -4.4.
  EXPECT_LT(crate.GetTransform().Position().y, -4);
}

TEST_F(PhysicsTest, AThinTriggerNoticesAFastBodyButNotOneThatTeleportsPast) {
  ContactLog& gate = AddGate({0, 0, 20});
  GameObject& ball = GameObject::Create("Ball");
  auto& body = ball.Add<Rigidbody>();
  auto& ballLog = ball.Add<ContactLog>();
  // The collider sits on a child: the gate hears the child's name, while the log beside the body
  // hears of the gate.
  ball.CreateChild("Skin").Add<SphereCollider>(0.1f);

  // At 100 m/s the ball covers 1.7 m a frame, far more than the gate's 5 cm, so checking overlaps
  // at each frame's end alone would miss it.
  body.SetVelocity({0, 0, 100});
  RunFor(0.4f);
  // The jump from about z = 40 back to -100 passes the gate at 20 and must add no contact.
  ball.GetTransform().SetPosition({0, 0, -100});
  RunFor(0.1f);

  EXPECT_NEAR(ball.GetTransform().Position().z, -90, 1.5f);
  EXPECT_THAT(gate.heard, ElementsAre("enter Skin", "exit Skin"));
  EXPECT_THAT(ballLog.heard, ElementsAre("enter Gate", "exit Gate"));
}

TEST_F(PhysicsTest, AMovingTriggerMeetsTriggersAndOneSwitchedOffHearsNoMore) {
  ContactLog& pickup = AddGate({0, 0, 1}, Vec3(1));
  pickup.isOneShot = true;
  GameObject& carrier = GameObject::Create("Carrier");
  carrier.GetTransform().SetPosition({0, 0, -1});
  carrier.Add<Rigidbody>().SetKinematic(true);
  for (const char* name : {"First", "Second"}) AddTrigger<SphereCollider>(carrier.CreateChild(name));
  RunFrames(2);

  // Both spheres arrive in the same move. The first switches the pickup off, so it hears neither
  // the second nor an exit.
  carrier.GetTransform().SetPosition({0, 0, 1});
  RunFrames(2);
  EXPECT_THAT(pickup.heard, ElementsAre("enter First"));
}

TEST_F(PhysicsTest, AKinematicBodyPushesWhatSleepsInItsWay) {
  AddGround();
  Rigidbody& crate = AddCrate({0, 0.5f, 3});
  Rigidbody& pusher = AddCrate({0, 0.5f, 0});
  pusher.SetKinematic(true);
  // The crate must be asleep before the push, since waking it is part of what is checked.
  ASSERT_TRUE(RunUntil([&] { return crate.IsSleeping(); }));

  for (int frame = 1; frame <= 60; ++frame) {
    // Steps of 0.1 m at 60 frames a second make 6 m/s, which the body must report although only
    // its transform is set.
    pusher.GetTransform().SetPosition({0, 0.5f, 0.1f * static_cast<float>(frame)});
    RunFrames();
  }
  EXPECT_NEAR(pusher.Velocity().z, 6, 0.1f);
  // The pusher stops at 6 with its face at 6.5, which puts the crate's centre near 7; the limit
  // leaves some slack.
  EXPECT_GT(crate.GetTransform().Position().z, 6.7f);
}

TEST_F(PhysicsTest, LayersAndTheDetectionSwitchLetBodiesFallThrough) {
  AddGround();
  Physics::SetLayersCollide(Layer::PROP, Layer::DEFAULT, false);
  Rigidbody& prop = AddCrate({0, 1, 0});
  prop.GetObject().layer = Layer::PROP;
  Rigidbody& ghost = AddCrate({5, 1, 0});
  RunFor(1);
  // The ghost has come to rest by now, so its fall starts from 0.5 and lasts one second. The prop
  // has been falling from the start.
  ghost.SetDetectCollisions(false);
  RunFor(1);
  EXPECT_LT(prop.GetTransform().Position().y, -10);
  EXPECT_NEAR(ghost.GetTransform().Position().y, -4.4f, 0.3f);
}

TEST_F(PhysicsTest, CastsFindTheNearestColliderThatPassesTheFilter) {
  constexpr float ENDLESS = std::numeric_limits<float>::infinity();
  AddGate({0, 0, 3});
  Rigidbody& crate = AddCrate({0, 0, 6});
  crate.GetObject().layer = Layer::PROP;
  GameObject::Create("Post").Add<CapsuleCollider>(0.5f, 2.0f, Vec3(0, 0, 10));

  // The trigger at 3 is passed over by default, and the crate's near face is at 6 - 0.5.
  EXPECT_NEAR(Physics::Raycast({}, FORWARD, ENDLESS).value().distance, 5.5f, 0.01f);
  EXPECT_EQ(Physics::Raycast({}, FORWARD, 20, {.hitsTriggers = true}).value().collider->Name(), "Gate");
  EXPECT_EQ(Physics::Raycast({}, FORWARD, 20, {.ignoredBody = &crate}).value().collider->Name(), "Post");
  EXPECT_EQ(Physics::Raycast({}, FORWARD, 20, {Layer::Mask(Layer::DEFAULT)}).value().collider->Name(), "Post");
  EXPECT_FALSE(Physics::Raycast({}, FORWARD, 5));
  // Off centre by 0.3, the sphere still meets the flat face, and its centre stops one radius
  // short: 5.5 - 1.
  EXPECT_NEAR(Physics::SphereCast({0.3f, 0, 0}, 1, FORWARD, 20).value().distance, 4.5f, 0.05f);
}

}  // namespace
}  // namespace sky
