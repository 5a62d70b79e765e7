/*
 * Measures what the player does and reports it as mission amounts. Drift and air time are sampled
 * every frame from the car, while pickups and obstacles report on contact. Stunts go to whichever
 * of the two mode managers is present, and the contact senders report to the season's manager
 * only.
 */
#include "gameplay/missions/MissionSender.h"

#include "framework/GameStateManager.h"
#include "gameplay/modes/RampGameManager.h"
#include "gameplay/modes/SPCityGameManager.h"
#include "platform/vehicle/CarController.h"

namespace sky {
namespace {

using ESubMissionType = SubMissionGameData::ESubMissionType;

constexpr float LEAST_DRIFT_ANGLE = 0.15f;  // radians
constexpr float LEAST_DRIFT_STRETCH = 1;    // metres
constexpr float LEAST_AIR_SPEED = 20;       // km/h

void ReportStunt(ESubMissionType type, float amount) {
  if (auto* city = SPCityGameManager::Current()) city->UpdateEvent(type, amount);
  if (auto* season = RampGameManager::Current()) season->UpdateSubMissionsProgress(type, amount);
}

}  // namespace

void DriftMissionSender::Awake() {
  car = Require<CarController>();
  // Being spawned or teleported is no distance driven.
  const auto measureFromHere = [this] { start = GetTransform().Position(); };
  // Without this the first stretch would be measured from an unset `start`.
  measureFromHere();
  car->onTeleported.Subscribe(this, measureFromHere);
}

void DriftMissionSender::Update() {
  end = GetTransform().Position();
  if (car->IsDrifting() && std::abs(car->DriftAngle()) > LEAST_DRIFT_ANGLE) {
    const float stretch = glm::distance(start, end);
    // `start` stays where it is, so short frames add up: at 0.4 m a frame, on a straight line,
    // nothing is sent at 0.4 and 0.8, and 1.2 is sent on the third.
    if (stretch < LEAST_DRIFT_STRETCH) return;
    ReportStunt(ESubMissionType::Drift, stretch);
  }
  // It also moves while the car is not drifting, so a new drift does not include the road before
  // it.
  start = end;
}

void OnAirMissionSender::Awake() { car = Require<CarController>(); }

void OnAirMissionSender::Update() {
  if (GameStateManager::CurrentState() != GameState::Play || !car) return;
  if (!car->IsGrounded() && car->Speed() > LEAST_AIR_SPEED) ReportStunt(ESubMissionType::AirTime, Time::Delta());
}

void NitroPickupMissionSender::SendMissionAmount() {
  if (auto* game = RampGameManager::Current()) game->UpdateSubMissionsProgress(ESubMissionType::NitroPickup, 1);
}

void NitroPickupMissionSender::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) SendMissionAmount();
}

void ObstacleMissionSender::OnTriggerEnter(Collider& other) {
  // A solid obstacle is reported through `OnCollisionEnter` of the base class instead, which does
  // not pass through here.
  if (const auto* own = Get<Collider>(); own && own->IsTrigger()) PlayerTouch::OnTriggerEnter(other);
}

void ObstacleMissionSender::OnPlayerEnter() {
  RampGameManager* game = RampGameManager::Current();
  // The flag is set before the game is looked at, so a hit without a season game also uses up the
  // one report.
  if (std::exchange(isSended, true) || !game) return;
  game->UpdateSubMissionsProgress(ESubMissionType::ObstacleCrash, static_cast<float>(obstacleValue));
  game->UpdateMainMissionProgress(MainMissionGameData::EMainMissionType::Point, static_cast<float>(pointValue));
}

}  // namespace sky
