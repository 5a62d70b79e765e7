/*
 * Moves the player between the menu and the levels, and decides when ads are asked for around
 * them. The level loaders all end in LoadLevel: the ramp and jump variants turn numbers into scene
 * names, and the reload variants first look up which level is being played. Progress data supplies
 * the selected season and the jump level, while a ramp reload takes its level from the running
 * GameManager.
 */
#include "gameplay/modes/LevelFlow.h"

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "gameplay/Constant.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/modes/GameManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "platform/core/Scenes.h"
#include "platform/vehicle/CarController.h"
#include "shell/DataManager.h"
#include "shell/SceneHelper.h"
#include "shell/UILoading.h"

namespace sky::LevelFlow {
namespace {

// Seconds that the loading bar is given.
constexpr float LEVEL_LOADING = 3;
constexpr float MENU_LOADING = 1;

}  // namespace

SeasonLevel SelectedSeasonLevel() {
  const UserDataManager& progress = *UserDataManager::Instance();
  const int season = progress.GetCurrentRampSeason();
  const UserRampSeasonData* record = progress.GetUserRampSeason(season);
  return {season, record ? record->currentLevel : 0};
}

int NextJumpLevel() {
  const int next = UserDataManager::Instance()->GetCurrenJumpModeLevel() + 1;
  // With five levels, 3 leads to 4 and 4 wraps to 0; an empty list also gives 0. The signed size
  // keeps the comparison free of unsigned conversion.
  return next < std::ssize(GameDataManager::Instance()->GetJumpModeData().levelDatas) ? next : 0;
}

std::string RampLevelScene(SeasonLevel which) {
  return fmt::format("{}{}_{}{}", Constant::RAMP_SEASON_PREFIX, which.season, Constant::RAMP_LEVEL_PREFIX, which.level);
}

std::string JumpLevelScene(int level) {
  return fmt::format("{}_{}{}", Constant::JUMP_MODE_PREFIX, Constant::JUMP_LEVEL_PREFIX, level);
}

void LoadLevel(const std::string& playScene, const std::string& levelScene) {
  // The loading screen goes up before either scene is requested, and the play scene comes first
  // because the level scene is added to it.
  UILoading::Show({}, LEVEL_LOADING);
  Scenes::Load(playScene);
  SceneHelper::LoadScene(levelScene, [](bool isLoaded) {
    if (isLoaded) UILoading::Hide();
  });
}

void LoadRampLevel(SeasonLevel which) { LoadLevel(Constant::RAMP_SCENE_GAMEPLAY, RampLevelScene(which)); }

void LoadJumpLevel(int level) { LoadLevel(Constant::JUMP_SCENE_GAMEPLAY, JumpLevelScene(level)); }

void LoadSpecialCity() { LoadLevel(Constant::SPCITY_SCENE_GAMEPLAY, Constant::SPCITY_LEVEL); }

void ReloadRampLevel() {
  // The level comes from the running manager, so a progress record that has moved on does not
  // change which level is repeated. Call this while that manager still exists.
  LoadRampLevel(
      {UserDataManager::Instance()->GetCurrentRampSeason(), GameManager::Instance->CurrentLevelData().levelID});
}

void ReloadJumpLevel() { LoadJumpLevel(UserDataManager::Instance()->GetCurrenJumpModeLevel()); }

void LoadNextJumpLevel() {
  // The new level must be stored first, because ReloadJumpLevel reads it back to choose the scene.
  UserDataManager::Instance()->SetCurrentJumpModeLevel(NextJumpLevel());
  ReloadJumpLevel();
}

void LoadMainMenu(Action then) {
  const auto load = [then = std::move(then)] {
    Scenes::Load(Constant::SCENE_HOME);
    CallIfSet(then);
  };
  UILoading::Show(load, MENU_LOADING);
}

void EndRun() {
  // Time resumes before the check for a car, so a paused game is released even when the player has
  // none.
  GameManager::ResumeGame();
  CarController* car = PlayerVehicle::Active();
  if (!car) return;
  car->SetCanControl(false);
  car->SetEngineRunning(false);
}

void AskForStartOfLevelAd() {
  if (DataManager::GameConfig().adInterOnStart) AdsManager::ShowInterstitial([](AdEvent, AdType) {}, "StartLevel");
}

void AskForEndOfLevelAd(const std::string& placement) {
  if (DataManager::GameConfig().adInterOnComplete) AdsManager::ShowInterstitial([](AdEvent, AdType) {}, placement);
}

bool CountFailure() {
  // The count is read before it is raised: a count of 0 answers false, and the next failure finds
  // it above zero and answers true.
  const bool hasFailedBefore = GlobalValues::CountFail() > 0;
  GlobalValues::IncreaseCountFail();
  return hasFailedBefore;
}

}  // namespace sky::LevelFlow
