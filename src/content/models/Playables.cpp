/*
 * Builds the playable cars and characters and registers a template for each id. A template carries
 * a builder that fills in the root object it is given. For a car the rig comes first, and the
 * cabin, the badge and the controllers are then attached to what it left under the root. A
 * character gets its body, its model and its walking components, which start disabled.
 */
#include "content/models/Playables.h"

#include "content/GameLayers.h"
#include "content/effects/Effects.h"
#include "content/models/CarModels.h"
#include "content/models/CarRig.h"
#include "content/models/CharacterModels.h"
#include "content/models/PropModels.h"
#include "gameplay/catalogue/ItemIdentifier.h"
#include "gameplay/levels/LevelCameras.h"
#include "gameplay/vehicles/CarAddOns.h"
#include "gameplay/vehicles/CarComponents.h"
#include "gameplay/vehicles/CarConditionController.h"
#include "gameplay/vehicles/DriveVehicle.h"
#include "gameplay/vehicles/ItemModels.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/CarDamage.h"
#include "platform/vehicle/ThirdPersonCharacter.h"
#include "shell/SoundManager.h"

namespace sky {
namespace {

/// Metres from a car's body within which a character may get in.
constexpr float DOOR_REACH = 1.5f;
constexpr float CHARACTER_MASS = 70;
constexpr float CHARACTER_RADIUS = 0.35f;

void Identify(GameObject& root, ItemType type, int id) {
  auto& identifier = root.Add<ItemIdentifier>();
  identifier.type = type;
  identifier.id = id;
}

AudioSource& AddDoorSound(GameObject& door, const char* clip) {
  auto& source = door.Add<AudioSource>();
  source.clip = Assets<AudioClip>::Load(clip);
  return source;
}

void AddCabin(GameObject& root, const CarDimensions& dimensions) {
  GameObject& frame = *root.Find("Car");
  GameObject& handle = frame.CreateChild("handleTrigger");
  handle.tag = Constant::PLAYER_TAG;
  handle.layer = Layer::DOOR;
  // The reach is added on both sides of each axis: a hull 1.8 wide gets a trigger 1.8 + 2 * 1.5 =
  // 4.8 wide, still centred on the hull.
  AddTrigger<BoxCollider>(handle, dimensions.hullSize + Vec3(2 * DOOR_REACH), dimensions.hullCenter);

  GameObject& door = frame.CreateChild("door", dimensions.door);
  auto& components = root.Add<CarComponents>();
  components.handleTrigger = handle.GetTransform();
  components.door = door.GetTransform();
  components.sitPoint = frame.CreateChild("sitPoint", dimensions.seat).GetTransform();
  components.fireParticle = Effects::Fire(frame, "fireParticle", dimensions.engine);
  components.deathSoundClips = {Assets<AudioClip>::Load("Sounds/DriverCry")};
  // The order counts: index 0 is the closing sound and index 1 the opening one.
  components.carSounds = {AddDoorSound(door, "Sounds/DoorClose"), AddDoorSound(door, "Sounds/DoorOpen")};
}

void AddBadge(GameObject& root, const CarDimensions& dimensions) {
  // Half the hull's height leads from its centre to its top, and 1.2 m clears it: a centre at 0.7
  // and a height of 1.4 put the badge at 2.6.
  GameObject& badge = BuildTryCarBadge(root, dimensions.hullCenter + UP * (dimensions.hullSize.y / 2 + 1.2f));
  badge.Add<UILookAtController>();
  badge.SetActive(false);
  root.Add<CarAdsController>().adsGO = badge;
  root.Require<CarDamage>().excludedNames.push_back(badge.name);
}

void BuildCar(GameObject& root, int id) {
  // Has to come first, because `AddCabin` looks up the child "Car" and relies on finding it.
  const CarModel model = BuildCarRig(root, id);
  const CarDimensions& dimensions = CarDimensionsOf(id);
  auto& car = root.Require<CarController>();
  Identify(root, ItemType::Car, id);
  AddCabin(root, dimensions);
  AddBadge(root, dimensions);

  root.Add<CarColorController>().meshColor = model.body;
  root.Add<CarWheelChangeController>().carController = car;
  root.Add<CarConditionController>().car = car;
  root.Add<CarCOMController>().carController = car;
  root.Add<CarNitroController>().car = car;
  root.Add<CarBrake>().carController = car;
  auto& shadow = root.Add<CarShadowController>();
  shadow.carController = car;
  shadow.shadow = model.fakeShadow;
}

void BuildCharacter(GameObject& root, int id) {
  root.layer = Layer::CHARACTER;
  Identify(root, ItemType::Character, id);
  root.Add<Rigidbody>(CHARACTER_MASS).SetKinematic(true);
  // It walks by its velocity, and must slide along what it walks into.
  root.Add<CapsuleCollider>(CHARACTER_RADIUS, CHARACTER_HEIGHT, UP * (CHARACTER_HEIGHT / 2)).friction = 0;

  auto& driver = root.Add<DriveVehicle>();
  driver.m_Animator = BuildCharacterModel(root, id);
  // The driver, the footstep source, the walker and the user control are each switched off as soon
  // as they are added, so whoever hands the character to the player has to enable them.
  driver.SetEnabled(false);
  auto& feet = root.Add<AudioSource>();
  feet.SetEnabled(false);
  auto& walker = root.Add<ThirdPersonCharacter>();
  walker.SetEnabled(false);
  // The clip and the volume are looked up at each footstep, so a changed volume counts from the
  // next step. The handler holds a reference to `feet`, which therefore has to outlive it.
  walker.onFootstep.Subscribe(
      &feet, [&feet] { feet.PlayOneShot(Assets<AudioClip>::Load("Sounds/Footstep"), SoundManager::Volume()); });
  root.Add<ThirdPersonUserControl>().SetEnabled(false);
}

void Register(ItemType type, int count, void (*build)(GameObject&, int)) {
  for (int id = 0; id < count; ++id) {
    const std::string path = ItemModelPath(type, id);
    // Drops the folder: "Car/car_3" becomes "car_3". A path without a slash would stay whole,
    // since npos + 1 wraps to 0.
    const std::string name = path.substr(path.find('/') + 1);
    Assets<Template>::Register(path, Template{name, [build, id](GameObject& root) { build(root, id); }});
  }
}

}  // namespace

void RegisterPlayables() {
  SetUpGameLayers();
  Register(ItemType::Car, CAR_MODEL_COUNT, BuildCar);
  Register(ItemType::Character, CHARACTER_MODEL_COUNT, BuildCharacter);
}

}  // namespace sky
