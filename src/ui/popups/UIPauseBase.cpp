/*
 * Ties the pause screens' buttons to the game state and the level flow for as long as a screen is
 * enabled. Each tap ends in a few calls on `GameStateManager` and `LevelFlow`, and hides the
 * screen. The ramp and jump screens run the shared Restart first and then reload their own kind of
 * level. The ramp screen also fills in its missions on opening and empties them on closing.
 */
#include "ui/popups/UIPauseBase.h"

#include "framework/GameStateManager.h"
#include "framework/UIAnim.h"
#include "gameplay/modes/LevelFlow.h"
#include "gameplay/modes/RampGameManager.h"
#include "platform/widgets/Button.h"
#include "ui/MissionLines.h"
#include "ui/ScreenParts.h"
#include "ui/results/MissionStars.h"

namespace sky {

void UIPauseBase::OnEnable() {
  if (GameStateManager::CurrentState() != GameState::Pause) return;
  btnHome->onClick.Subscribe(this, &UIPauseBase::ListenerHome);
  btnResume->onClick.Subscribe(this, &UIPauseBase::ListenerResume);
  btnRestart->onClick.Subscribe(this, &UIPauseBase::ListenerRestart);
}

void UIPauseBase::OnDisable() { Unbind(*this, {btnHome, btnResume, btnRestart}); }

void UIPauseBase::ListenerHome() {
  LevelFlow::EndRun();
  uiAnim->Hide();
  LevelFlow::LoadMainMenu();
}

void UIPauseBase::ListenerResume() {
  GameStateManager::Play();
  uiAnim->Hide();
}

void UIPauseBase::ListenerRestart() {
  GameStateManager::Restart();
  uiAnim->Hide();
  LevelFlow::EndRun();
}

void UIPauseRampController::OnEnable() {
  UIPauseBase::OnEnable();
  // Runs even when the base has returned early, since that leaves only the base's method.
  // `FetchData` has its own check for a level in play.
  FetchData();
}

void UIPauseRampController::OnDisable() {
  UIPauseBase::OnDisable();
  Clear();
}

void UIPauseRampController::ListenerRestart() {
  UIPauseBase::ListenerRestart();
  LevelFlow::ReloadRampLevel();
}

void UIPauseRampController::FetchData() {
  const RampGameManager* game = MissionStars::LevelInPlay();
  if (!game) return;
  MissionLines::WriteMain(game->CurrentLevelData().mainMission, mainMissionTxt);
  MissionLines::WriteSub(game->CurrentLevelData().subMission, subMissionTxt);
  GetMainMissionStar();
  SubMissionStar();
}

void UIPauseRampController::Clear() {
  MissionStars::Clear(mainMissionStars, mainMissionTxt);
  MissionStars::Clear(subMissionStars, subMissionTxt);
}

void UIPauseRampController::GetMainMissionStar() {
  // Dereferences without a check, which holds because `FetchData` calls it only after
  // `LevelInPlay` has returned that same manager. `SubMissionStar` relies on this too.
  MissionStars::LightMain(*RampGameManager::Current(), mainMissionStars);
}

void UIPauseRampController::SubMissionStar() { MissionStars::LightSub(*RampGameManager::Current(), subMissionStars); }

void UIPauseJumpController::ListenerRestart() {
  UIPauseBase::ListenerRestart();
  LevelFlow::ReloadJumpLevel();
}

}  // namespace sky
