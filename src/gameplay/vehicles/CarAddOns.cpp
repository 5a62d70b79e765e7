/*
 * Small components that add looks and handling to a vehicle, and the player's character to the
 * scene. Some set things up once: the saved colour, wheels and character, or a random skin. The
 * others run every frame or physics step and follow the car's inputs and its contact with the
 * ground. They do not call each other but meet in the shared CarController, whose handling and
 * brake input are also written here.
 */
#include "gameplay/vehicles/CarAddOns.h"

#include <algorithm>

#include "framework/GameStateManager.h"
#include "gameplay/Constant.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/catalogue/ItemIdentifier.h"
#include "gameplay/modes/RampGameManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/CarController.h"

namespace sky {
namespace {

constexpr float AIRBORNE_COM_Z = 0.6f;   // metres ahead of the car's middle
constexpr float NITRO_EXTRA_SPEED = 30;  // km/h
constexpr float NITRO_TORQUE_FACTOR = 3;
// Credited per second of boosting, whatever the car's speed: 2 seconds count as 10.
constexpr float NITRO_METER_PER_SECOND = 5;
constexpr float IDLE_BRAKE = 0.1f;

const BaseItemData* CarItem(int carID) { return GameDataManager::Instance()->GetItemData(ItemType::Car, carID); }

}  // namespace

void CarColorController::Awake() {
  carID = Require<ItemIdentifier>().id;
  SetCarColor(GetUserColor());
}

Color CarColorController::GetUserColor() const {
  const BaseItemData* item = CarItem(carID);
  // When no saved colour can be parsed, this gives the material's present colour, so Awake leaves
  // the car looking as it did.
  return Color::Parse(item ? UserDataManager::Instance()->GetCarColor(*item) : "").value_or(GetCarColor());
}

Color CarColorController::GetCarColor() const { return meshColor->material->color; }

void CarColorController::SetCarColor(Color color) { meshColor->OwnMaterial().color = color; }

void CarColorController::SaveUserColor(Color color) const {
  if (const BaseItemData* item = CarItem(carID)) UserDataManager::Instance()->SetCarColor(*item, color.ToHexRgb());
}

void CarWheelChangeController::Awake() {
  carID = Require<ItemIdentifier>().id;
  const BaseItemData* item = CarItem(carID);
  // The lock is asked first because GetUserWheel throws for a car without a record. A locked car
  // shows wheel 0.
  SetWheels(item && UserDataManager::Instance()->IsItemUnlocked(*item) ? GetUserWheel() : 0);
}

int CarWheelChangeController::GetUserWheel() const { return UserDataManager::Instance()->GetCarWheelID(carID); }

void CarWheelChangeController::SetWheels(int wheelID) {
  const GameDataManager& catalogue = *GameDataManager::Instance();
  carController->SetWheelModels(catalogue.GetWheel(catalogue.GetItemData(ItemType::Wheel, wheelID) ? wheelID : 0));
}

void CarWheelChangeController::SetUserWheels(int wheelID) const {
  // Saves the choice without changing the models; SetWheels does the opposite, so a wheel can be
  // shown before it is chosen.
  UserDataManager::Instance()->SetCarWheel(carID, wheelID);
}

void CarCOMController::OnEnable() { carCOM = carController->centerOfMass; }

void CarCOMController::FixedUpdate() {
  Rigidbody& body = carController->Body();
  // A force would keep a parked car from sleeping.
  if (carController->IsGrounded() || body.IsKinematic() || body.IsSleeping()) {
    carCOM->SetLocalPosition(originCOMPosition);
    return;
  }
  // Only the forward offset is replaced. This has to precede the force, which acts at the moved
  // centre and along the car's own down axis, not the world's.
  carCOM->SetLocalPosition({Vec2(carCOM->LocalPosition()), AIRBORNE_COM_Z});
  body.AddForceAtPosition(-GetTransform().Up() * downForce, carCOM->Position());
}

void CarNitroController::OnEnable() {
  defaultSpeed = car->handling.maxSpeed;
  defaultTorque = car->handling.maxTorque;
}

void CarNitroController::FixedUpdate() {
  const bool isBoosting = car->inputs.boost > 0;
  // Worked out from the values captured on enabling, so that steps do not add up: 100 km/h becomes
  // 130 while boosting and 100 again on release. A limit that other code sets meanwhile is
  // overwritten.
  car->handling.maxSpeed = defaultSpeed + (isBoosting ? NITRO_EXTRA_SPEED : 0);
  car->handling.maxTorque = defaultTorque * (isBoosting ? NITRO_TORQUE_FACTOR : 1);
  if (!isBoosting) return;
  // The boost itself works without this manager; only the progress report needs it.
  if (auto* game = RampGameManager::Current()) {
    game->UpdateSubMissionsProgress(SubMissionGameData::ESubMissionType::NitroMeter,
                                    Time::Delta() * NITRO_METER_PER_SECOND);
  }
}

void CarShadowController::Update() {
  if (GameStateManager::CurrentState() != GameState::Main) shadow->SetActive(carController->IsGrounded());
}

void CarBrake::LateUpdate() {
  CarInputs& inputs = carController->inputs;
  // Applies only when both pedals are at 0, so it never replaces the player's own braking.
  if (inputs.brake == 0 && inputs.throttle == 0 && carController->Speed() > 0) inputs.brake = IDLE_BRAKE;
}

void WindVfxController::SetTarget(CarController& target) { car = target; }

void WindVfxController::FixedUpdate() {
  // A boost between 0 and 1 leaves the lines as they are; they change only at full boost or full
  // release.
  if (car && (car->inputs.boost == 1 || car->inputs.boost == 0)) windVfx->SetActive(car->inputs.boost == 1);
}

void WindVfxController::LateUpdate() {
  if (car && windVfx->IsActiveSelf()) windVfx->GetTransform().SetPose(car->GetTransform().GetPose());
}

void CarSkin::Start() {
  if (!randomCarSkin) return;
  carCloneMat = std::make_shared<Material>(*CarMaterial);
  for (const Ref<MeshRenderer>& part : carParts) {
    // All matching parts share one copy, so the texture or colour picked below reaches each of
    // them while CarMaterial itself stays unchanged.
    if (part->material->name == CarMaterial->name) part->material = carCloneMat;
  }
  if (!carTextures.empty()) {
    carCloneMat->texture = Random::Game().Pick(carTextures);
  } else if (!carColors.empty()) {
    carCloneMat->color = Random::Game().Pick(carColors).ToColor();
  }
}

void CharGenerate::Start() {
  const std::string name =
      Constant::CHARACTER_PREFIX + std::to_string(UserDataManager::Instance()->GetCurrentCharacter());
  const auto model = std::ranges::find(characters, name, &Template::name);
  // Without a template of that name no character is made, and the camera keeps the target it had.
  if (model == characters.end()) return;
  const auto place = [this](GameObject& character) { character.GetTransform().SetPose(GetTransform().GetPose()); };
  playerCamera->target = Instantiate(*model, nullptr, place).GetTransform();
}

}  // namespace sky
