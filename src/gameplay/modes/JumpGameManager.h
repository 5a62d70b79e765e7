#pragma once

#include "gameplay/modes/GameManager.h"

namespace sky {

/// Plays one jump: a count-down from the start gate to the lip, and a grade by the distance from there.
class JumpGameManager : public GameManager {
 public:
  bool isStart = false;      ///< the count-down runs
  bool isJumping = false;    ///< between the lip and the landing
  float counterTime = 120;   ///< seconds left
  bool isTriggered = false;  ///< the ground has decided the run
  Ref<GameObject> cameraRigGO;

  /// The scene's manager, if it is of this mode.
  static JumpGameManager* Current() { return Instance.As<JumpGameManager>(); }

  bool IsJumping() const { return isJumping; }
  /// Metres from the lip.
  float Distance() const { return distance; }
  FinishType GetFinishType() const { return _finishType; }
  void SetFinishType(FinishType type) { _finishType = type; }

  void SetOverType(FinishType type);
  void SetOverTypeByDistance();
  void SetTime(float value) { counterTime = value; }
  void SetStartCounting(bool value) { isStart = value; }
  void SetJumping(bool value) { isJumping = value; }

  void DeniedRepair() override;
  void End();

 private:
  void Awake() override;
  void Update() override;
  void OnGameStateChanged(GameState current, GameState last, const std::any& data) override;

  void CountDown();
  void CompleteOnceAtRest();
  void Measure();
  void Fail();

  float distance = 0;
  FinishType _finishType = FinishType::None;
  bool isCompletionScheduled = false;
};

}  // namespace sky
