/*
 * Checks the order in which component hooks run as objects are built, activated, destroyed, loaded
 * with scenes and shut down. A Probe logs its object's name with each hook, and the tests step
 * frames and compare the collected lines with the expected order. Further tests cover callbacks
 * tied to a component, values that restart with a launch, and the pose of a child that changes
 * parent.
 */
#include "platform/core/Scenes.h"
#include "support/AppTest.h"

namespace sky {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Probe : public Component {
  void Note(const char* hook) { Log::Info(Name() + "." + hook); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationQuit() override { Note("Quit"); }
};

class ObjectLife : public AppTest {
 protected:
  // Returns the lines so far and leaves the log empty, so that the next check sees just what came
  // after.
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  static void RegisterScene(const std::string& name) {
    // The name is copied into the builder, which runs at a later load, when the string passed in
    // may be gone.
    Scenes::Register(name, [name](GameObject& root) { root.CreateChild(name).Add<Probe>(); });
  }
};

TEST_F(ObjectLife, ATemplateWakesWholeAndAnInactiveChildOnlyWhenActivated) {
  GameObject& a = Instantiate({"a", [](GameObject& root) {
                                 root.Add<Probe>();
                                 root.CreateChild("b").Add<Probe>();
                                 // Switched off while the template is still being built, so not
                                 // even its Awake runs until it is activated below.
                                 root.CreateChild("c").Add<Probe>().GetObject().SetActive(false);
                               }});
  RunFrames();
  EXPECT_THAT(TakeLog(), ElementsAre("a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable", "a.Start", "b.Start", "a.Update",
                                     "b.Update"));

  a.Find("b")->SetActive(false);
  a.Find("c")->SetActive(true);
  RunFrames();
  EXPECT_THAT(TakeLog(), ElementsAre("b.OnDisable", "c.Awake", "c.OnEnable", "c.Start", "a.Update", "c.Update"));
}

TEST_F(ObjectLife, WhatBelongsToADestroyedComponentEndsWithIt) {
  const Ref<Probe> probe = Spawn<Probe>();
  Event<> event;
  int calls = 0;
  // Three ways to tie a callback to the probe: an owned subscription, a delayed call and a wrapped
  // action. Each is given its chance to run after the removal, and none may count.
  event.Subscribe(probe.Get(), [&] { ++calls; });
  probe->Delay(0.1f, [&] { ++calls; });
  const Action callback = probe->WhileAlive([&] { ++calls; });

  Destroy(probe->GetObject());
  EXPECT_TRUE(probe) << "removal waits for the frame's end";
  RunFor(1);
  event.Raise();
  callback();

  EXPECT_EQ(calls, 0);
  // There is no Start, because the probe is destroyed before its first frame.
  EXPECT_THAT(log, ElementsAre("Probe.Awake", "Probe.OnEnable", "Probe.OnDisable", "Probe.OnDestroy"));
  EXPECT_THAT([&] { probe->Name(); }, testing::ThrowsMessage<std::logic_error>(HasSubstr("Probe> that was destroyed")));
}

TEST_F(ObjectLife, ASingleLoadDestroysTheOldScenesFirstAndSparesLastingObjects) {
  for (const char* name : {"first", "added", "second"}) RegisterScene(name);
  Scenes::Load("first");
  Scenes::Load("added", LoadMode::Additive);
  // Asking again for a scene that is already on its way adds no second copy: three loads leave two
  // scenes, and this request ends up with the one at index 1.
  const auto again = Scenes::Load("added", LoadMode::Additive);
  RunFrames(2);
  ASSERT_EQ(Scenes::Count(), 2);
  EXPECT_EQ(again->scene, &Scenes::At(1));
  EXPECT_EQ(Scenes::Load("missing"), nullptr);

  Scenes::KeepAcrossLoads(*Scenes::FindObject("added"));
  // What has been drawn is shown before the load, which keeps the next frame waiting.
  App::Current().On(Phase::Show).Subscribe([] { Log::Info("Show"); });
  Scenes::Load("second");
  // Drops the lines from the first frames, so that the next check holds one frame alone.
  TakeLog();
  RunFrames();
  EXPECT_THAT(TakeLog(), ElementsAre("first.Update", "added.Update", "Show", "first.OnDisable", "first.OnDestroy",
                                     "second.Awake", "second.OnEnable"));
  EXPECT_EQ(Scenes::Active().Name(), "second");
  RunFrames();
  // The new scene woke at the end of the last frame, so its Start comes now, ahead of every
  // Update.
  EXPECT_THAT(TakeLog(), ElementsAre("second.Start", "added.Update", "second.Update"));

  // Ending the app sends Quit to all objects before it disables or destroys the first of them.
  app.reset();
  EXPECT_THAT(log, ElementsAre("added.Quit", "second.Quit", "second.OnDisable", "second.OnDestroy", "added.OnDisable",
                               "added.OnDestroy"));
}

TEST_F(ObjectLife, RunLocalValuesStartAfreshAtEachLaunch) {
  // Being static, the value outlives the relaunch, so only a reset can bring back the 3.
  static RunLocal<int> lives{3};
  lives = 1;
  Relaunch();
  EXPECT_EQ(*lives, 3);
}

TEST_F(ObjectLife, ReparentingKeepsTheWorldPose) {
  GameObject& parent = GameObject::Create("parent");
  parent.GetTransform().SetPose({{10, 0, 0}, FromEuler({0, 90, 0})});
  parent.GetTransform().SetLocalScale(Vec3(2));
  GameObject& child = parent.CreateChild("child", FORWARD);
  // The parent's quarter turn about Y takes FORWARD to +X and its scale doubles it: 10 + 2 * 1 =
  // 12.
  EXPECT_LT(glm::distance(child.GetTransform().Position(), Vec3(12, 0, 0)), 1e-4f);

  child.GetTransform().SetEulerAngles({10, 20, 270});
  child.SetParent(nullptr);
  // Without a parent, local and world pose are the same, so the old world values must now read
  // back as local ones.
  EXPECT_LT(glm::distance(child.GetTransform().LocalPosition(), Vec3(12, 0, 0)), 1e-4f);
  EXPECT_LT(glm::distance(child.GetTransform().LocalEulerAngles(), Vec3(10, 20, 270)), 1e-2f);
}

}  // namespace
}  // namespace sky
