/*
 * Puts together the things that a car meets on the road: pickups, props that can be knocked over,
 * props that come back, and figures. Each builder stands an object at its pose under the parent,
 * gives it a model, adds the gameplay components and hands them the colliders and parts they work
 * on. Pickups share one template, and breakable props share a sleeping prop whose trigger child
 * wakes it when a car comes near. Sounds, bursts and icons hang on the components' events, so
 * nothing here runs again once the level is built, apart from those handlers.
 */
#include "content/levels/LevelItems.h"

#include "content/GameLayers.h"
#include "content/effects/Effects.h"
#include "gameplay/levels/CollectableItemController.h"
#include "gameplay/levels/LevelCameras.h"
#include "gameplay/levels/LevelProps.h"
#include "gameplay/levels/TriggerActiveRigid.h"
#include "gameplay/missions/MissionSender.h"
#include "platform/animation/Animator.h"
#include "platform/core/EnumName.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "shell/SoundManager.h"

namespace sky {
namespace {

// Metres.
constexpr float PICKUP_REACH = 2;
// Also the centre of the trigger: with a reach of 2 it spans from 0.7 below the road to 3.3 above
// it.
constexpr float PICKUP_HEIGHT = 1.3f;
constexpr float WAKE_DISTANCE = 5;
constexpr float EARSHOT = 12;
constexpr float SMALL_DRAW_DISTANCE = 220;
constexpr float FIGURE_DRAW_DISTANCE = 160;

/// The mass of a prop by its size: light enough that a car ploughs through it.
constexpr float PROP_DENSITY = 9;  // kg/m³

// CreateChild takes only a position, so the rotation has to be set afterwards.
GameObject& Stand(GameObject& parent, std::string name, const Pose& pose) {
  GameObject& object = parent.CreateChild(std::move(name), pose.position);
  object.GetTransform().SetLocalRotation(pose.rotation);
  return object;
}

// This changes the layer of the whole object. An object that needs another layer, such as a solid
// prop, must carry its trigger on a child.
SphereCollider& AddCarTrigger(GameObject& object, float radius, Vec3 center = {}) {
  object.layer = Layer::CARS_ONLY;
  return AddTrigger<SphereCollider>(object, radius, center);
}

GameObject& Show(GameObject& object, Prop prop) {
  AddPropModel(object, prop).drawDistance = SMALL_DRAW_DISTANCE;
  return object;
}

/// A figure is thousands of triangles in a dozen parts.
void HideFromAfar(GameObject& figure) {
  // Reaches only the renderers that exist by now, so call it after the model is built.
  for (Renderer* part : figure.GetAllInChildren<Renderer>(true)) part->drawDistance = FIGURE_DRAW_DISTANCE;
}

void AddSolid(GameObject& object, Prop prop, int layer) {
  // The box follows the bounds of the mesh, centre included, because a mesh need not be centred on
  // its origin.
  const Bounds bounds = PropMesh(prop)->GetBounds();
  object.layer = layer;
  object.Add<BoxCollider>(bounds.Size(), bounds.Center());
}

// The model sits on a child that spins, while the trigger and the burst stay still on the object
// itself. The sound's name is kept as a bare pointer until the pickup is collected, so pass a
// string literal. The controller is returned so that callers can subscribe more handlers.
template <class Controller>
Controller& AddPickup(GameObject& parent, Prop prop, const Pose& pose, Color burst, const char* sound) {
  GameObject& object = Stand(parent, EnumName(prop), pose);
  auto& pickup = object.Add<Controller>();
  pickup.collider = AddCarTrigger(object, PICKUP_REACH, UP * PICKUP_HEIGHT);
  pickup.item = Show(object.CreateChild("item", UP * (prop == Prop::CoinChest ? 0.2f : PICKUP_HEIGHT)), prop);
  pickup.item->template Add<Rotate>();
  pickup.particle = Effects::PickupBurst(object, "particle", burst);
  pickup.particle->GetTransform().SetLocalPosition(UP * PICKUP_HEIGHT);
  pickup.particle->GetObject().SetActive(false);
  pickup.OnCollected.Subscribe([sound] { SoundManager::Play(sound); });
  return pickup;
}

std::vector<Ref<GameObject>> AddPlanks(GameObject& crate) {
  std::vector<Ref<GameObject>> planks;
  // The two planks mirror each other in place, pitch and yaw; only the roll of 30 degrees is the
  // same for both.
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& plank = Stand(crate, "plank", {{0.9f * side, 1.4f, 0}, FromEuler({20 * side, 40 * side, 30})});
    AddSolid(Show(plank, Prop::CrateDebris), Prop::CrateDebris, Layer::DEBRIS);
    plank.Add<Rigidbody>(1.0f);
    planks.push_back(plank);
  }
  return planks;
}

// The prop itself is solid and on the prop layer; the waker and its trigger sit on a child, since
// a car trigger needs a layer of its own.
TriggerActiveRigid& AddSleepingProp(GameObject& parent, Prop prop, const Pose& pose) {
  GameObject& object = Show(Stand(parent, EnumName(prop), pose), prop);
  AddSolid(object, prop, Layer::PROP);
  object.Add<ObstacleMissionSender>();

  GameObject& trigger = object.CreateChild("trigger");
  auto& waker = trigger.Add<TriggerActiveRigid>();
  waker.activeCollider = AddCarTrigger(trigger, WAKE_DISTANCE);
  const Vec3 size = PropMesh(prop)->GetBounds().Size();
  // Taken from the bounding box: a prop of 2 by 1 by 1 m weighs 9 * 2 = 18 kg.
  waker.mass = PROP_DENSITY * size.x * size.y * size.z;
  if (prop == Prop::Crate) waker.interactiveGameOjects = AddPlanks(object);
  // Comes after the fields above, so that it sees their final values.
  waker.OnValidate();
  return waker;
}

/// An awake prop's wake trigger is off, so a wider one around the same centre reports that the car has gone.
void AddSleepTrigger(TriggerActiveRigid& waker, float wakeRadius, Vec3 center = {}) {
  // The extra metre keeps a car at the edge from waking the prop and sending it back to sleep in
  // turn: a single prop wakes at 5 m and reports the car gone at 6 m.
  AddCarTrigger(waker.GetObject(), wakeRadius + 1, center);
}

}  // namespace

GameObject& AddCoin(GameObject& parent, const Pose& pose) {
  auto& pickup = AddPickup<ItemCollectableCoinController>(parent, Prop::Coin, pose, Color::Hex(0xFFB703), "Coin");
  auto& icons = pickup.GetObject().Add<SpawnIconMoneyController>();
  icons.iconAmount = 1;
  pickup.OnCollected.Subscribe(&icons, &SpawnIconMoneyController::SpawnIcon);
  return pickup.GetObject();
}

GameObject& AddNitro(GameObject& parent, const Pose& pose) {
  auto& pickup =
      AddPickup<ItemCollectableNitroController>(parent, Prop::NitroBottle, pose, Color::Hex(0x4CC9FF), "NitroPickup");
  return pickup.GetObject().Add<NitroPickupMissionSender>().GetObject();
}

GameObject& AddCoinChest(GameObject& parent, const Pose& pose) {
  return AddPickup<AdsItemCollectableCoinController>(parent, Prop::CoinChest, pose, Color::Hex(0xFFB703), "CashOn")
      .GetObject();
}

GameObject& AddBreakable(GameObject& parent, Prop prop, const Pose& pose) {
  TriggerActiveRigid& waker = AddSleepingProp(parent, prop, pose);
  AddSleepTrigger(waker, WAKE_DISTANCE);
  return *waker.target;
}

GameObject& AddBreakableGroup(GameObject& parent, Prop prop, const Pose& pose, std::span<const Vec3> places) {
  GameObject& group = Stand(parent, EnumName(prop) + "Group", pose);
  // The distance of the farthest place from the group's origin. With places at x = -3 and 4 it is
  // 4, so the group wakes at 9 m and the sleep triggers reach 10 m. Without places it stays 0.
  float spread = 0;
  for (const Vec3& place : places) spread = glm::max(spread, glm::length(place));
  const float wakeRadius = spread + WAKE_DISTANCE;
  // The group wakes them all together, so each one goes back to sleep once the car has left the group's reach.
  for (const Vec3& place : places) AddSleepTrigger(AddSleepingProp(group, prop, {place}), wakeRadius, -place);
  AddCarTrigger(group, wakeRadius);
  return group.Add<GroupActiveRigid>().GetObject();
}

// The view is switched off by a crash, so the burst and the respawn controller belong to the
// group, which stays active and can still play and count down.
GameObject& AddReturningProp(GameObject& parent, Prop prop, const Pose& pose) {
  GameObject& group = Stand(parent, EnumName(prop), pose);
  GameObject& view = Show(group.CreateChild("view"), prop);
  ParticleSystem& burst = Effects::PickupBurst(group, "burst", WHITE);
  burst.GetTransform().SetLocalPosition(UP);

  auto& crashable = view.Add<CrashAbleItemController>();
  crashable.collider = AddCarTrigger(view, PropMesh(prop)->GetBounds().Size().x / 2 + 0.2f, UP * 0.6f);
  auto& returning = group.Add<RespawnableItemController>();
  returning.viewObjects = {view};
  // The trigger has to be enabled again here, or the prop could be hit only once.
  returning.OnRespawn.Subscribe(&crashable, [&crashable] { crashable.collider->SetEnabled(true); });
  crashable.OnCrash.Subscribe(&returning, [&returning, &view, &burst] {
    view.SetActive(false);
    burst.Play();
    SoundManager::Play("PunchSFX");
    returning.OnActivatedEvent();
  });
  return group;
}

GameObject& AddMascot(GameObject& parent, int mascotId, const Pose& pose) {
  GameObject& object = Stand(parent, "Mascot", pose);
  Animator& animator = BuildMascotModel(object, mascotId);
  HideFromAfar(object);
  // The enum runs one ahead of the ids: id 0 is the type with value 1.
  const auto type = static_cast<TungtungType>(mascotId + 1);
  if (type == TungtungType::TUNGSAHUR) {
    object.Add<TungSahurController>().animator = animator;
  } else {
    object.Add<TungtungController>();
  }
  // Whichever branch ran, the settings common to all mascots are made here.
  auto& talker = object.Require<TungtungController>();
  talker.tungtungType = type;
  talker.audioTime = 4;
  talker.interactiveCollider = AddCarTrigger(object, EARSHOT);
  return object;
}

GameObject& AddPoliceOfficer(GameObject& parent, const Pose& pose) {
  GameObject& object = Stand(parent, "PoliceOfficer", pose);
  // The builder returns handles to the parts that vary, and the officer component receives them
  // below.
  const PoliceModel model = BuildPoliceModel(object);
  HideFromAfar(object);
  auto& officer = object.Add<PoliceOfficer>();
  officer.skinMaterial = model.skinMaterial;
  officer.skinTextures = model.skinTextures;
  officer.moustacheObject = model.moustache;
  officer.hatObjects.assign(model.hats.begin(), model.hats.end());
  officer.glassObject = model.glasses;
  return object;
}

}  // namespace sky
