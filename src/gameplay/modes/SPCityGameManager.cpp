/*
 * Runs a timed city session that pays coins for drifting and air time, and also chooses music and
 * sounds by game state. Update counts the session down and ends it either through WaitComplete or
 * directly in Complete, depending on whether an ad is due. UpdateEvent records progress and shows
 * it, but the coins are credited only in HideEvent. The audio controller is a separate component
 * that listens to state changes while it is enabled.
 */
#include "gameplay/modes/SPCityGameManager.h"

#include "ads/AdsManager.h"
#include "framework/GameStateManager.h"
#include "gameplay/Constant.h"
#include "gameplay/missions/MissionProgressController.h"
#include "gameplay/modes/LevelFlow.h"
#include "gameplay/progress/UserDataManager.h"
#include "gameplay/vehicles/CarsManager.h"
#include "platform/vehicle/CarController.h"
#include "shell/MusicManager.h"
#include "shell/SoundManager.h"
#include "ui/hud/UISPCityGamePlayManager.h"

namespace sky {
namespace {

void PlayAudioFor(GameState state, GameState, const std::any&) {
  constexpr float FADE_SECONDS = 0.25f;
  if (state == GameState::Main) MusicManager::Play("MainMenuMusic", FADE_SECONDS, true);
  if (state == GameState::Ready || state == GameState::Play) MusicManager::Play("GamePlayMusic", FADE_SECONDS, true);
  if (state == GameState::GameOver) SoundManager::Play("LevelFail");
  // Current() is null in the other modes, so the win sound plays for them, while a city session
  // that reaches WaitComplete stays without it.
  if (state == GameState::WaitComplete && !SPCityGameManager::Current()) SoundManager::Play("LevelWin");
}

}  // namespace

void SPCityGameManager::Awake() {
  GameManager::Awake();
  currentMode = ModeData::ModeType::SpecialCity;
  ReportPlayStart(Constant::SPCITY_LEVEL, false);
}

void SPCityGameManager::Update() {
  // A counter at zero or below stops here, so the session's end fires once; a new session needs
  // ResetTime first.
  if (counterTime <= 0 || !isCountDown || GameStateManager::CurrentState() != GameState::Play) return;
  counterTime -= Time::Delta();
  if (counterTime > 0) return;
  if (AdsManager::IsTimeToShowAds()) {
    GameStateManager::WaitComplete();
  } else {
    // This path skips WaitComplete, so the win is counted here, before the state changes.
    CountComplete();
    GameStateManager::Complete();
  }
}

void SPCityGameManager::OnGameStateChanged(GameState current, GameState last, const std::any& data) {
  GameManager::OnGameStateChanged(current, last, data);
  if (current == GameState::Play) ActiveCar(true);
  // Clearing the counter keeps Update from ending the session a second time when something else
  // has ended it.
  if (current == GameState::WaitComplete || current == GameState::Complete) counterTime = 0;
  if (current == GameState::Restart) LevelFlow::LoadSpecialCity();
}

int SPCityGameManager::CoinsFor(ESubMissionType type, float value) {
  // The cast cuts the fraction off: a product of 7.9 pays 7 coins. Types other than drift and air
  // time pay nothing.
  if (type == ESubMissionType::Drift) return static_cast<int>(Constant::SPCITY_DRIFT_REWARD * value);
  if (type == ESubMissionType::AirTime) return static_cast<int>(Constant::SPCITY_ON_AIR_REWARD * value);
  return 0;
}

void SPCityGameManager::ResetTime() { counterTime = *Constant::SPCITY_PLAY_SESSION_TIME; }

void SPCityGameManager::UpdateEvent(ESubMissionType missionType, float value) {
  eventController->UpdateCurrentProgress(missionType, value);
  if (auto* display = UISPCityGamePlayManager::Current()) display->ShowEvent(missionType, value);
}

void SPCityGameManager::HideEvent(ESubMissionType type, float value) {
  // The display is needed only for the effect; the coins below are credited even without one.
  if (auto* display = UISPCityGamePlayManager::Current()) display->EventMoneyVfx(type);
  UserDataManager::Instance()->UpdateUserCoin(CoinsFor(type, value));
}

void SPCityGameManager::RespawnCar() {
  CarController* car = PlayerVehicle::Active();
  const auto* spawner = CarsManager::instance.As<CarsSpecialCityManager>();
  // Without a car or this mode's spawner nothing is moved, but the respawn flag is still cleared
  // at the end so that the respawn counts as over.
  if (car && spawner) car->Teleport(spawner->CarSpawnPosition()->GetPose());
  // It may come after the session has ended, or during a pause: entering Play gives control back then.
  if (GameStateManager::CurrentState() == GameState::Play) ActiveControlCar(true);
  isReSpawn = false;
}

void SPCityGameManager::ActiveCar(bool isActive) {
  CarController* car = PlayerVehicle::Active();
  if (!car) return;
  if (isActive) {
    car->SetEngineRunning(true);
  } else {
    car->StartEngine();
  }
  car->SetCanControl(isActive);
}

// The subscription is keyed by this object, and OnDisable must remove it with the same key. The
// handler itself keeps no state, so enabling again starts cleanly from the next state change.
void GameMusicSoundController::OnEnable() { GameStateManager::OnGameStateChanged->Subscribe(this, PlayAudioFor); }

void GameMusicSoundController::OnDisable() { GameStateManager::OnGameStateChanged->Unsubscribe(this); }

}  // namespace sky
