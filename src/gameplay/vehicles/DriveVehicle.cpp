/*
 * Moves the selected character between walking and driving. Door triggers record the car it stands
 * at and offer the button to get in or to try it; GameControl then sets `driving` and calls
 * GetinCar or GetOutCar on the selected driver. These two switch the figure over, while TakeOver
 * and HandBack register the car as the player's vehicle and add or remove what the game mode
 * needs. SetCarComponents has to run before any of this, since the seat, the door and the sounds
 * come from it.
 */
#include "gameplay/vehicles/DriveVehicle.h"

#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/catalogue/ItemIdentifier.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/levels/WrongTurnAlert.h"
#include "gameplay/missions/MissionSender.h"
#include "gameplay/modes/JumpGameManager.h"
#include "gameplay/modes/RampGameManager.h"
#include "gameplay/modes/SPCityGameManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "gameplay/vehicles/CarAddOns.h"
#include "gameplay/vehicles/CarComponents.h"
#include "gameplay/vehicles/CarsManager.h"
#include "gameplay/vehicles/CharactersManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scenes.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/ThirdPersonCharacter.h"
#include "platform/widgets/Button.h"
#include "shell/SoundManager.h"
#include "ui/hud/PlayControls.h"
#include "ui/hud/UIGamePlayManager.h"

namespace sky {
namespace {

void ShowDoorButtons(bool getIn, bool tryCar) {
  UIGamePlayManager::Instance->getInVehicle->GetObject().SetActive(getIn);
  UIGamePlayManager::Instance->tryCar->GetObject().SetActive(tryCar);
}

void PlayDoorSound(const Ref<AudioSource>& source) {
  if (!source) return;
  source->volume = SoundManager::Volume();
  source->Play();
}

/// The door, unless that is beyond a fence or under the ground: then the roof.
Vec3 PlaceToStepOut(Vec3 seat, Vec3 door) {
  constexpr float HIP_HEIGHT = 0.6f, ELBOW_ROOM = 0.4f, ROOF_HEIGHT = 2.2f;
  // Aims at hip height above the door point, so that the ground under the door does not count as
  // an obstacle.
  const Vec3 way = door + UP * HIP_HEIGHT - seat;
  // The ray runs on past the door by the elbow room. With the target 1.5 m away it is 1.9 m long,
  // so a wall at 1.8 m still sends the character to the roof, 2.2 m above the seat.
  const bool isBlocked =
      Physics::Raycast(seat, Normalized(way), glm::length(way) + ELBOW_ROOM, {Layer::Mask(Layer::DEFAULT)}).has_value();
  return isBlocked ? seat + UP * ROOF_HEIGHT : door;
}

template <class T>
void RemoveFrom(GameObject& object) {
  if (T* component = object.Get<T>()) Destroy(*component);
}

DriveVehicle& SelectedDriver() { return CharactersManager::instance->selectedCharacter->Require<DriveVehicle>(); }

}  // namespace

// The four references change together, so the seat, door and sounds in use belong to the same car.
void DriveVehicle::SetCarComponents(CarComponents& components) {
  carComponents = components;
  handleTrigger = components.handleTrigger;
  door = components.door;
  sitPoint = components.sitPoint;
}

void DriveVehicle::SetOnFoot(bool isOnFoot) {
  Require<Collider>().SetEnabled(isOnFoot);
  Require<ThirdPersonCharacter>().SetEnabled(isOnFoot);
  Require<ThirdPersonUserControl>().SetEnabled(isOnFoot);
}

void DriveVehicle::GetinCar() {
  SetOnFoot(false);
  // As a child of the seat, the figure is carried along when the car moves.
  GetObject().SetParent(&sitPoint->GetObject());
  GetTransform().SetPose(sitPoint->GetPose());
  m_Animator->SetBool("DriveCar", true);
  m_Animator->Play("Drive Car");
  m_Animator->SetFloat("CarStatus", 4);
  PlayDoorSound(carComponents->carSounds.closeDoor);
  ShowDoorButtons(false, false);
  UIGamePlayManager::Instance->SwitchControl(false);

  auto* car = carComponents->Get<CarController>();
  // An already registered vehicle is left alone, so its mission components are not added twice.
  // HandBack deregisters it, which lets the next entry come through here.
  if (car && !PlayerVehicle::Active()) TakeOver(*car);
}

void DriveVehicle::TakeOver(CarController& car) {
  LevelManager::Instance->ActiveBlocker(false);
  PlayerVehicle::Register(car);
  car.SetNitro(0);

  GameObject& carObject = car.GetObject();
  if (RampGameManager::Current()) {
    // HandBack removes this and the sender on the car, so plain Add does not pile them up when the
    // character gets in again.
    handleTrigger->GetObject().Add<WrongTurnAlert>();
    carObject.Add<OnAirMissionSender>();
    if (auto* level = LevelManager::Instance.As<LevelTrafficManager>()) {
      level->SetTrafficePlayer(car.GetTransform());
      level->InitTraffic();
    }
  } else if (JumpGameManager::Current()) {
    // The door trigger is off while the car is driven; HandBack switches it on again.
    handleTrigger->GetObject().SetActive(false);
  } else if (SPCityGameManager::Current()) {
    // They stay on the car, and a second pair would pay everything twice.
    carObject.GetOrAdd<DriftMissionSender>();
    carObject.GetOrAdd<OnAirMissionSender>();
  }

  GameManager::Instance->carName = car.Name();
  if (auto* wind = Scenes::FindFirst<WindVfxController>()) wind->SetTarget(car);
  // Has to follow Register, because SetRepairStatus updates the display only for the active
  // vehicle. It forces the update, so damage from before the entry shows although the state has
  // not changed.
  carComponents->SetRepairStatusOnGetIn();
}

void DriveVehicle::GetOutCar() {
  GetObject().SetParent(&CharactersManager::instance->GetObject());
  StandBesideCar();
  // The collider comes back only after the figure has been moved, so it is not switched on inside
  // the car.
  SetOnFoot(true);
  m_Animator->SetBool("DriveCar", false);
  PlayDoorSound(carComponents->carSounds.openDoor);
  UIGamePlayManager::Instance->SwitchControl(true);

  if (CarController* car = PlayerVehicle::Active()) HandBack(*car);
}

// Serves both getting out and the rescue in Update. The door's forward direction is flattened onto
// the horizontal plane, which removes the car's pitch and roll.
void DriveVehicle::StandBesideCar() {
  // Upright, however the car lies.
  GetTransform().SetPose(
      {PlaceToStepOut(sitPoint->Position(), door->Position()), LookRotation(ProjectOnPlane(door->Forward(), UP))});
}

// A character that got out beyond the blocker can walk off the road, and only cars are respawned.
void DriveVehicle::Update() {
  constexpr float LOST_DEPTH = 15;  // metres below the car
  constexpr float LOST_SPEED = 15;  // m/s downwards
  // With the door at a height of 20, nothing happens until the character is below 5. Before a
  // first car is recorded there is no door to compare with or return to.
  if (!carComponents || GetTransform().Position().y > door->Position().y - LOST_DEPTH) return;
  Rigidbody& body = Require<Rigidbody>();
  // Depth alone is not enough: a character standing on a lower road is left there, and only one
  // falling at 15 m/s or faster is brought back.
  if (body.Velocity().y > -LOST_SPEED) return;
  StandBesideCar();
  // Otherwise the speed of the fall would carry on from the door.
  body.SetVelocity({});
}

void DriveVehicle::HandBack(CarController& car) {
  LevelManager::Instance->ActiveBlocker(true);
  PlayerVehicle::Deregister();
  car.SetEngineRunning(false);
  if (RampGameManager::Current()) {
    RemoveFrom<OnAirMissionSender>(car.GetObject());
    RemoveFrom<WrongTurnAlert>(handleTrigger->GetObject());
  } else if (JumpGameManager::Current()) {
    handleTrigger->GetObject().SetActive(true);
  }
  GameManager::Instance->carName.clear();
}

// Walks up from the collider to the car it belongs to. The result is null for a character that is
// not selected, a collider that IsPlayer rejects, or one with no car above it, so the trigger
// methods need a single test.
CarComponents* DriveVehicle::CarOfDoor(const Collider& collider) const {
  const bool isSelected = CharactersManager::instance && CharactersManager::instance->selectedCharacter == &GetObject();
  return isSelected && IsPlayer(collider) ? collider.GetObject().GetInParents<CarComponents>() : nullptr;
}

void DriveVehicle::OnTriggerEnter(Collider& other) {
  CarComponents* car = CarOfDoor(other);
  if (!car) return;
  const int id = car->Require<ItemIdentifier>().id;
  const BaseItemData* item = GameDataManager::Instance()->GetItemData(ItemType::Car, id);
  // IsCarPlayable also covers a try car whose ad was watched, which the player does not own. The
  // catalogue entry may be null and is tested before use.
  const bool mayDrive =
      CarsManager::instance->IsCarPlayable(id) || (item && UserDataManager::Instance()->IsItemUnlocked(*item));
  ShowDoorButtons(mayDrive, !mayDrive);
  if (!mayDrive) UIGamePlayManager::Instance->tryCar->Require<BtnWatchAdsPlayCarController>().SetCarID(id);

  // Recorded for a locked car as well, because OnTriggerExit compares with it before hiding the
  // try button.
  SetCarComponents(*car);
  gettingOnCar = true;
  gettingOnBike = false;
}

void DriveVehicle::OnTriggerExit(Collider& other) {
  // Between two cars, leaving the first must not take away the buttons of the second.
  const CarComponents* car = CarOfDoor(other);
  // If the character touches car B's door before leaving A's, carComponents is already B, so
  // leaving A changes nothing.
  if (car && carComponents == car) ShowDoorButtons(false, false);
}

void GameControl::GetInVehicle() {
  // CarsManager::TryCar reads this flag to leave a character that already sits in a car where it
  // is.
  driving = true;
  SelectedDriver().GetinCar();
}

void GameControl::GetOutVehicle() {
  driving = false;
  SelectedDriver().GetOutCar();
}

}  // namespace sky
