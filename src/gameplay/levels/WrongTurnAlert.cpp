/*
 * Tracks how far the car has come along a route of waypoints and warns when it points away from
 * the next one. `OnTriggerEnter` moves `currentWaypoint` forward, and a check repeated from
 * `Start` compares the car's heading with the direction to that waypoint. `SetWrongWay` switches
 * the picture and the sound together, and is called only when the state flips.
 */
#include "gameplay/levels/WrongTurnAlert.h"

#include "framework/GameStateManager.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/modes/RampGameManager.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/Waypoint.h"
#include "shell/SoundManager.h"
#include "ui/hud/UIRampGamePlayManager.h"

namespace sky {
namespace {

constexpr float CHECK_SECONDS = 1;
constexpr float ALERT_SECONDS = 2;
/// The alert starts below minus this alignment and ends above it, so that it does not flicker on a car sideways on.
constexpr float ALIGNMENT = 0.7f;

}  // namespace

void WrongTurnAlert::Start() {
  Repeat(CHECK_SECONDS, CHECK_SECONDS, [this] { WrongwayCheck(); });
}

void WrongTurnAlert::OnEnable() {
  GameStateManager::OnGameStateChanged->Subscribe(this, [this](GameState current, GameState, const std::any&) {
    // The run is over in these states, so the scheduled calls are dropped. Only `Start` schedules
    // the check, so it does not come back by itself.
    if (current == GameState::WaitGameOver || current == GameState::WaitComplete) CancelDelayedCalls();
  });
}

void WrongTurnAlert::OnDisable() { GameStateManager::OnGameStateChanged->Unsubscribe(this); }

void WrongTurnAlert::OnTriggerEnter(Collider& other) {
  const auto* waypoint = other.Get<Waypoint>();
  const auto* level = LevelManager::Instance.As<LevelRampManager>();
  if (!waypoint || !level) return;
  if (WaypointsContainer* route = level->GetWaypointsContainer(*waypoint)) {
    // The first waypoint of a route switches to that route, even in the middle of another.
    waypointsContainer = route;
    currentWaypoint = 0;
  }
  if (!waypointsContainer || currentWaypoint >= std::ssize(waypointsContainer->waypoints)) return;
  // Skipped waypoints do not hold the count back: meeting index 3 makes 4 the next, whether or not
  // 2 was met. A waypoint of another route has no index here and changes nothing. After the last
  // of 5 the count is 5, and the checks stop.
  if (const int index = waypointsContainer->IndexOf(*waypoint); index >= 0) currentWaypoint = index + 1;
}

void WrongTurnAlert::WrongwayCheck() {
  const CarController* car = PlayerVehicle::Active();
  const RampGameManager* game = RampGameManager::Current();
  if (!car || !car->CanControl() || !game || !game->isMainMissionStarted) return;
  // A car in the air flies over waypoints without meeting them, which would leave the next one behind it.
  if (GameStateManager::CurrentState() != GameState::Play || !car->IsGrounded()) return;
  if (!waypointsContainer || currentWaypoint >= std::ssize(waypointsContainer->waypoints)) return;

  const Vec3 next = waypointsContainer->waypoints[currentWaypoint]->GetTransform().Position();
  // The cosine of the angle between heading and target: 1 is straight at it, -1 straight away. At
  // -0.8 the alert starts, at 0.5 it still runs, at 0.75 it ends.
  const float alignment = glm::dot(Normalized(next - GetTransform().Position()), GetTransform().Forward());
  if (isWrongWay ? alignment > ALIGNMENT : alignment < -ALIGNMENT) SetWrongWay(!isWrongWay);
}

void WrongTurnAlert::SetWrongWay(bool value) {
  isWrongWay = value;
  auto& display = dynamic_cast<UIRampGamePlayManager&>(*UIGamePlayManager::Instance);
  if (isWrongWay) {
    display.ShowWrongWayAlertVfx();
    alertSound = Repeat(0, ALERT_SECONDS, [] { SoundManager::Play("Alert"); });
  } else {
    display.HideWrongWayAlertVfx();
    alertSound.Cancel();
  }
}

}  // namespace sky
