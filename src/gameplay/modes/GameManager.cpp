/*
 * Runs what the game modes share: respawning, repair, win counting, car control and the timing of
 * a level's end. Game state changes arrive through a subscription made in `Awake`, and
 * `WaitComplete` is the one that counts as a win. A car that leaves the level goes through
 * `CarOutLevel`, a delay and `RespawnCar`, with `isReSpawn` and `isWaitingRespawn` guarding the
 * steps between. Counters that must outlast the manager are kept in the settings store or the user
 * data.
 */
#include "gameplay/modes/GameManager.h"

#include "ads/AdsManager.h"
#include "ads/AudioAdManager.h"
#include "framework/GameStateManager.h"
#include "framework/Saturate.h"
#include "framework/UIAnim.h"
#include "gameplay/Constant.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/modes/LevelEvents.h"
#include "gameplay/modes/LevelFlow.h"
#include "gameplay/progress/UserDataManager.h"
#include "gameplay/vehicles/CarComponents.h"
#include "platform/storage/SettingsStore.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/CarDamage.h"
#include "platform/vehicle/ChaseCamera.h"
#include "shell/DataManager.h"
#include "ui/UIInstance.h"
#include "ui/hud/UIGamePlayManager.h"

namespace sky {
namespace {

// Seconds of unscaled time.
constexpr float RESPAWN_DELAY = 2;
// Both delays start at the same moment, so the ad is asked for one second before the level
// completes.
constexpr float COMPLETION_AD_DELAY = 3;
constexpr float COMPLETE_DELAY = 4;

constexpr int TRACKED_PLAY_STARTS = 10;

// A revive count-down does not end the run, so a respawn or a repair that falls into it still goes
// ahead.
bool IsRunOver() {
  const GameState state = GameStateManager::CurrentState();
  return state != GameState::Play && state != GameState::Pause && state != GameState::ReviceContinue;
}

// Only frames spent in `Play` use up the time, a pause holds it, and any other state ends the
// routine without the action. A delay of 3 seconds that is paused for 10 after the first second
// therefore fires after about 13. Zero or less runs the action without waiting for a frame. The
// action is taken by value because it must live as long as the routine.
Routine DOWhilePlaying(float seconds, Action action) {
  while (seconds > 0) {
    co_await NextFrame();
    const GameState state = GameStateManager::CurrentState();
    if (state == GameState::Play) {
      seconds -= Time::UnscaledDelta();
    } else if (state != GameState::Pause) {
      co_return;
    }
  }
  action();
}

void Increase(const char* key) { SettingsStore::SetInt(key, SettingsStore::GetInt(key) + 1); }

}  // namespace

void GameManager::Awake() {
  amountRespawn = Constant::AMOUNT_RESPAWN;
  GameStateManager::OnGameStateChanged->Subscribe(this, &GameManager::OnGameStateChanged);
  if (!Instance) Instance = this;
}

void GameManager::OnDisable() {
  if (Instance) Destroy(*Instance);
}

void GameManager::OnGameStateChanged(GameState current, GameState, const std::any&) {
  if (current == GameState::Play) ResumeGame();
  if (current == GameState::Pause) PauseGame();
  // A lost run stops here, so only a completed one counts towards the unlocks.
  if (current != GameState::WaitComplete) return;
  ActiveControlCar(false);
  CountComplete();
  CountWinUnlocks();
}

void GameManager::CountComplete() {
  Increase(Constant::COMPLETE_COUNT);
  SettingsStore::Save();
  int& totalComplete = DataManager::UserData().totalComplete;
  // Saturating, so that a total at its limit stays there and does not wrap round.
  totalComplete = SaturatingAdd(totalComplete, 1);
}

void GameManager::CountWinUnlocks() {
  const GameDataManager& catalogue = *GameDataManager::Instance();
  UserDataManager& progress = *UserDataManager::Instance();
  for (const ModeData& mode : catalogue.GetAllModeData().modeDatas) {
    // Whatever is already unlocked is skipped, so the test after the update is true only for
    // something that this very win has unlocked.
    if (mode.unlockType != UnlockType::CountWin || progress.IsGameModeUnlocked(mode.modeType)) continue;
    progress.UpdateGameModeCurrentUnlockAmount(mode.modeType, -1);
    // Or-ed in, so that a later mode that is still locked does not clear the flag set by an
    // earlier one.
    isCanShowUnlockModePopup |= progress.IsGameModeUnlocked(mode.modeType);
  }
  for (const CarItemData& car : catalogue.GetCarData().itemDatas) {
    if (car.unlockType != UnlockType::CountWin || progress.IsItemUnlocked(car)) continue;
    progress.UpdateUserItemCurrentUnlockAmount(car, -1);
    isCanShowUnlockdCarPopup |= progress.IsItemUnlocked(car);
  }
}

// Called when the car touches something outside the level. With respawns left it takes control
// away and brings the car back after the delay; with none left it hands over to the revive state.
// `isReSpawn` is set in both cases and is cleared only by a respawn that succeeds, which keeps
// further contacts from costing more.
void GameManager::CarOutLevel() {
  isReSpawn = true;
  if (amountRespawn <= 0) {
    GameStateManager::Revice(false);
    LevelEvents::ReportRevive();
    return;
  }
  isWaitingRespawn = true;
  ActiveControlCar(false);
  DelayUnscaled(RESPAWN_DELAY, [this] {
    // Cleared first, because `RespawnCar` refuses to act while it is set.
    isWaitingRespawn = false;
    // A special-city session ends with the car wherever it is, and the next one needs it back.
    if (!IsRunOver() || currentMode == ModeData::ModeType::SpecialCity) RespawnCar();
  });
  LevelEvents::ReportDied();
}

void GameManager::RespawnCar() {
  // Refusing leaves everything as it was, `isReSpawn` included. After a revive `AddAmountRespawn`
  // must therefore come before this call.
  if (amountRespawn <= 0 || isWaitingRespawn) return;
  --amountRespawn;
  hasUsedRespawn = true;
  if (CarController* car = PlayerVehicle::Active()) {
    const LevelManager* level = LevelManager::Instance.Get();
    const bool hasSavePoint = level && level->CurrentSavePointIndex() >= 0;
    // The index is tested first because the save point getters throw while it is -1. Without a
    // save point the car is teleported to its own pose, which still counts as a teleport for those
    // who listen for one.
    car->Teleport(hasSavePoint ? Pose{level->GetCurrentSavePointPosition(), level->GetCurrentSavePointRotation()}
                               : car->GetTransform().GetPose());
  }
  ActiveControlCar(true);
  isReSpawn = false;
  OnRespawn.Raise();
}

void GameManager::AddAmountRespawn() { amountRespawn += Constant::ADD_RESPAWN; }

// Prefers the audio ad when one is ready and falls back to a video. The repair itself is done in
// the callback, and for the video only on `ShowSuccess`, so other results leave the damage as it
// is.
void GameManager::RepairCar() {
  AudioAdManager& audioAds = *AudioAdManager::Instance();
  if (audioAds.IsIconRewardReady()) {
    audioAds.RemoveIconAd();
    // The answer may come after this manager is gone, hence `WhileAlive` around a callback that
    // uses `this`.
    audioAds.ShowIconRewardAd(WhileAlive([this] { RepairCarWithoutAds(); }), *UIGamePlayManager::Instance->iconAnchor);
    return;
  }
  const auto onResult = [this](AdEvent event, AdType) {
    if (event == AdEvent::ShowSuccess) RepairCarWithoutAds();
  };
  AdsManager::ShowVideoReward(WhileAlive(onResult), "Repair", "default");
}

void GameManager::RepairCarWithoutAds() {
  CarController* car = PlayerVehicle::Active();
  if (!car) return;
  car->Damage().Repair();
  if (auto* components = car->Get<CarComponents>()) {
    components->SetRepairStatus(RepairState::None, false);
    // The audio ad pays late, and by then the car may have finished or be falling.
    if (!IsRunOver() && !isReSpawn) ActiveControlCar(true);
  }
  // Reached even when the car has no `CarComponents`, but not when there is no car.
  OnRepaired();
}

void GameManager::ActiveControlCar(bool isCanControl) {
  if (CarController* car = PlayerVehicle::Active()) car->SetCanControl(isCanControl);
}

void GameManager::PlayCarExplosion(bool isPlay) {
  if (CarController* car = PlayerVehicle::Active()) car->Require<CarComponents>().PlayExplosion(isPlay);
}

void GameManager::ActionOnUnlockModeShow(Action OnClickOkAction) {
  AdsManager::HideMrec();
  // The caller's action runs before the scene is left, and may be empty.
  UIInstance::instance->ShowRewardUnlockModePopup([action = std::move(OnClickOkAction)] {
    CallIfSet(action);
    ReturnToSelectModeScreen();
  });
}

void GameManager::ReturnToSelectModeScreen() {
  // The state change and the mode screen wait in the callback, because they belong to the menu
  // that is being loaded.
  LevelFlow::LoadMainMenu([] {
    GameStateManager::Main(false);
    UIInstance::instance->UISelectMode->Show();
  });
}

TaskHandle GameManager::DelayWhilePlaying(float seconds, Action action) {
  return StartRoutine(DOWhilePlaying(seconds, std::move(action)));
}

// The general start event is sent each time, the numbered one only for the first starts. The
// number is read before it is increased: a stored 9 sends an event ending in 9, stores 10, and
// from then on the numbered events stop.
void GameManager::ReportPlayStart(const std::string& level, bool levelInCount) const {
  LevelEvents::Report(FirebaseEvent::LEVEL_START_ALL_EVENT, level);
  if (!GlobalValues::IsInSessionPlayTracking()) return;
  EventParams parameters{{FirebaseEvent::MODE_PARAM, EnumName(currentMode)}};
  // The numbered event carries the level only for callers that ask for it, while the general one
  // has it regardless.
  if (levelInCount) parameters.emplace_back(FirebaseEvent::LEVEL_PARAM, level);
  FirebaseManager::LogEvent(fmt::format("{}_{}", FirebaseEvent::EVENT_PLAY_COUNT, GlobalValues::GetSessionPlay()),
                            parameters);
  GlobalValues::IncreaseSessionPlay();
}

// The two delays are independent: `complete` runs at its own time and does not wait for the ad to
// close. Both use unscaled time, so a slowed or stopped game clock does not hold them back.
void GameManager::ScheduleCompletion(std::string placement, Action afterAd, Action complete) {
  DelayUnscaled(COMPLETION_AD_DELAY, [placement = std::move(placement), afterAd = std::move(afterAd)] {
    LevelFlow::AskForEndOfLevelAd(placement);
    CallIfSet(afterAd);
  });
  DelayUnscaled(COMPLETE_DELAY, std::move(complete));
}

void GameManager::ShowCinematicCamera(const Ref<GameObject>& cameraRig) {
  // The level's own rig is switched off because the chase camera takes over the shot.
  if (cameraRig) cameraRig->SetActive(false);
  if (ChaseCamera::active) ChaseCamera::active->SetMode(ChaseCamera::Mode::Cinematic);
}

int GlobalValues::CountFail() { return SettingsStore::GetInt(Constant::COUNT_FAIL); }

// The stored value is raised by one without a `Save` here, unlike in `CountComplete`.
void GlobalValues::IncreaseCountFail() { Increase(Constant::COUNT_FAIL); }

int GlobalValues::GetSessionPlay() { return SettingsStore::GetInt(Constant::SESSION_PLAY); }

void GlobalValues::IncreaseSessionPlay() { Increase(Constant::SESSION_PLAY); }

bool GlobalValues::IsInSessionPlayTracking() { return GetSessionPlay() < TRACKED_PLAY_STARTS; }

}  // namespace sky
