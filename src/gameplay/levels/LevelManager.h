#pragma once

#include <any>
#include <vector>

#include "framework/GameState.h"
#include "gameplay/levels/PlayerContact.h"

namespace sky {

class Traffic;
class VirtualCameraController;
class Waypoint;
class WaypointsContainer;

/// Where the car comes back after leaving the level: its transform is the pose. It counts once a run.
class SavePointController : public PlayerTrigger {
 public:
  int savePointIndex = 0;  ///< given by the level
  Ref<GameObject> cube;    ///< a marker that goes out when the point is reached; may be empty

  void SetActiveCollider(bool isActive) { _collider->SetEnabled(isActive); }

 private:
  void Awake() override { _collider = Require<BoxCollider>(); }
  void OnPlayerEnter() override;

  Ref<BoxCollider> _collider;
};

/// The one object of a level scene that the save points hang under. It numbers them in hierarchy order.
class LevelManager : public Component {
 public:
  static inline RunRef<LevelManager> Instance;

  /// Keeps a character on foot in the start area; may be empty.
  Ref<GameObject> blocker;
  /// The camera of the character chooser.
  Ref<VirtualCameraController> virtualCameraController;

  const std::vector<Ref<SavePointController>>& SavePoints() const { return savePoints; }
  /// -1 until one is reached.
  int CurrentSavePointIndex() const { return currentSavePointIndex; }
  // These throw while the index is -1.
  Vec3 GetCurrentSavePointPosition() const;
  Quat GetCurrentSavePointRotation() const;

  virtual void SavePointEnter(SavePointController& savePoint);
  void ActiveBlocker(bool isActive);

 protected:
  void Start() override;
  virtual void OnGameStateChanged(GameState /*current*/, GameState /*last*/, const std::any& /*data*/) {}

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  std::vector<Ref<SavePointController>> savePoints;
  int currentSavePointIndex = -1;
};

/// A level of a season. Save point 0 starts its main mission.
class LevelRampManager : public LevelManager {
 public:
  void SavePointEnter(SavePointController& savePoint) override;
  /// The route that starts at this waypoint, or null for one further along.
  WaypointsContainer* GetWaypointsContainer(const Waypoint& firstWaypoint) const;

 private:
  void Start() override;
  void OnGameStateChanged(GameState current, GameState last, const std::any& data) override;

  std::vector<Ref<WaypointsContainer>> waypointContainers;
};

/// A season level through streets with traffic.
class LevelTrafficManager : public LevelRampManager {
 public:
  Ref<Traffic> _trafficComponent;

  void SetTrafficePlayer(Transform& player);
  void InitTraffic();
};

class LevelJumpManager : public LevelManager {
 public:
  /// The lip, once the car has passed it.
  GameObject* TriggerEnd() const { return triggerEnd.Get(); }

  void OnTriggerStartEnter();
  void OnTriggerEndEnter(GameObject& endTrigger);

 private:
  void OnGameStateChanged(GameState current, GameState last, const std::any& data) override;

  Ref<GameObject> triggerEnd;
};

}  // namespace sky
