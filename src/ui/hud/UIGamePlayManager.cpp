/*
 * Runs the part of the play display that the modes share. Awake claims the static Instance,
 * through which other code and the subclasses' Current() reach the display, and starts the
 * audio-ad timer. LateUpdate then refreshes the speed and nitro read-outs and watches for a car
 * that has left the level, while events bring in pauses, respawns and the end of the level. A fall
 * is handled in two halves that share isWatchingFall: WatchFall sets it and OnRespawn clears it.
 */
#include "ui/hud/UIGamePlayManager.h"

#include "ads/AudioAdManager.h"
#include "framework/GameStateManager.h"
#include "gameplay/modes/GameManager.h"
#include "gameplay/vehicles/DriveVehicle.h"
#include "platform/audio/AudioSource.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/CarDamage.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "shell/SoundManager.h"
#include "startup/FirebaseEvent.h"
#include "startup/FirebaseManager.h"
#include "ui/UIInstance.h"
#include "ui/hud/PlayControls.h"

namespace sky {
namespace {

// Seconds of game time.
constexpr float FIRST_AUDIO_AD = 10;
// Counted from the first ad, so the timer fires at 10, 50, 90 s and so on.
constexpr float AUDIO_AD_INTERVAL = 40;
constexpr float SLIDE_OUT = 0.5f;
// Unscaled seconds. The respawn comes 2 s after the car has left the level; the view is dark by then.
constexpr float FALL_FADE_AFTER = 1.4f;
// The fade is complete at 1.4 + 0.5 = 1.9 s, just ahead of the respawn at 2 s. Change these
// together with that delay.
constexpr float FALL_FADE_OUT = 0.5f;
constexpr float RESPAWN_FADE_IN = 0.6f;
// Of a nitro button with nothing to burn: there, but plainly not ready.
constexpr float SPENT_NITRO_ALPHA = 0.35f;

// The camera belongs to UIInstance, so a canvas gets it at run time, and UIInstance must exist by
// then.
void AssignCamera(Canvas& canvas) { canvas.worldCamera = UIInstance::instance->uiCamera; }

}  // namespace

void UIGamePlayManager::Awake() {
  CreateSingleton();
  ActiveAudioAd();
}

void UIGamePlayManager::CreateSingleton() {
  // The first display keeps the place; a later one doesn't replace it.
  if (!Instance) Instance = this;
}

void UIGamePlayManager::ActiveAudioAd() {
  audioAdTimer = Repeat(FIRST_AUDIO_AD, AUDIO_AD_INTERVAL, [this] { ShowAudioAd(); });
}

void UIGamePlayManager::OnEnable() {
  GameStateManager::OnGameStateChanged->Subscribe(this, &UIGamePlayManager::OnGameStateChanged);
  btnPause->onClick.Subscribe(this, [] {
    // A press outside Play, such as after the level has ended, is ignored.
    if (GameStateManager::CurrentState() == GameState::Play) GameStateManager::Pause();
  });
}

// A subclass that overrides this must call it, or its canvas gets no camera and respawns go
// unnoticed.
void UIGamePlayManager::Start() {
  AssignCamera(*UICanvas);
  if (GameManager::Instance) GameManager::Instance->OnRespawn.Subscribe(this, &UIGamePlayManager::OnRespawn);
}

void UIGamePlayManager::LateUpdate() {
  WatchFall();
  const CarController* car = PlayerVehicle::Active();
  // Without an active car the read-outs keep their last values.
  if (!car) return;
  GetCarValues(*car);
  GetNosValues(*car);
}

void UIGamePlayManager::GetCarValues(const CarController& car) { carSpeedTxt->SetText(FixedText(car.Speed(), 0)); }

void UIGamePlayManager::GetNosValues(const CarController& car) {
  nosImg->SetFillAmount(car.Nitro() / CarController::FULL_NITRO);
  // The bar shrinks gradually, but the button dims only at zero: the smallest remainder still
  // shows it fully.
  nosBtnGroup->SetAlpha(car.Nitro() > 0 ? 1 : SPENT_NITRO_ALPHA);
}

void UIGamePlayManager::WatchFall() {
  const bool isOut = GameManager::Instance && GameManager::Instance->isReSpawn && PlayerVehicle::Active();
  // Runs the rest once per fall, though the condition holds for many frames. The exchange is
  // reached only when the car is out, so the flag can't be set before a fall.
  if (!isOut || std::exchange(isWatchingFall, true)) return;
  if (ChaseCamera::active) ChaseCamera::active->SetMode(ChaseCamera::Mode::Watch);
  // With no respawn left the revive popup comes up at once, over a view that can be seen.
  if (GameManager::Instance->AmountRespawn() > 0) {
    Tweens::Fade(*respawnFade, 1, FALL_FADE_OUT).SetDelay(FALL_FADE_AFTER).SetUnscaled();
  }
}

void UIGamePlayManager::OnRespawn() {
  isWatchingFall = false;
  if (ChaseCamera::active) ChaseCamera::active->ResetCamera();
  // The darkening may still be waiting out its delay or be under way, and would fight the fade-in.
  Tweens::Kill(*respawnFade);
  Tweens::Fade(*respawnFade, 0, RESPAWN_FADE_IN).SetUnscaled();
  SoundManager::Play("CheckPoint");
}

void UIGamePlayManager::OnDisable() {
  GameStateManager::OnGameStateChanged->Unsubscribe(this);
  btnPause->onClick.Unsubscribe(this);
  audioAdTimer.Cancel();
}

void UIGamePlayManager::OnDestroy() {
  if (Instance) Destroy(*Instance);
}

void UIGamePlayManager::OnGameStateChanged(GameState current, GameState, const std::any&) {
  if (current != GameState::Complete && current != GameState::GameOver) return;
  // The timer stops before the ads are removed, so that it can't bring up another one afterwards.
  audioAdTimer.Cancel();
  RemoveAudioAd();
}

// The player must carry an AudioSource and a DriveVehicle. The camera gets its target before
// SwitchControl turns it on, so it never starts on an old one.
void UIGamePlayManager::ActivePlayer(GameObject& player) {
  player.Require<AudioSource>().SetEnabled(true);
  auto& driver = player.Require<DriveVehicle>();
  driver.SetEnabled(true);
  driver.SetOnFoot(true);
  playerCamera->Require<PlayerCamera>().target = player.GetTransform();
  SwitchControl(true);
}

// One flag drives both pairs, so walking and driving controls or cameras are never on together.
void UIGamePlayManager::SwitchControl(bool isCharacter) {
  playerCamera->SetActive(isCharacter);
  uiControlCharacter->SetActive(isCharacter);
  vehicleCamera->SetActive(!isCharacter);
  uiControlCar->SetActive(!isCharacter);
}

void UIGamePlayManager::SetButtonRepairVfx(std::string_view hexColor, float fadeValue, float timeFade, bool isLoop) {
  btnRepairController->SetBtnRepairVfx(hexColor, fadeValue, timeFade, isLoop);
}

void UIGamePlayManager::SetRepairWarning(bool isActive) {
  repairWarningController->Warning(isActive);
  // The repair button is there only while there is something to repair.
  btnRepairController->GetObject().SetActive(isActive);
  // Logged on every call with true, even if the warning is already up, so call this when the state
  // changes and not each frame.
  if (isActive) FirebaseManager::LogEvent(FirebaseEvent::EVENT_REPAIR_WARNING);
}

void UIGamePlayManager::HideUI() {
  SlideOut(*leftControlRtf, Edge::Left);
  SlideOut(*rightControlRtf, Edge::Right);
  for (const Ref<RectTransform>& group : topControlRtfs) SlideOut(*group, Edge::Top);
}

// Moves to a fixed position, not by an offset, so a repeated call does no harm. A left group 300
// wide ends at x = -300, a right one of that width at 300, and a top group 120 high at y = 120.
void UIGamePlayManager::SlideOut(RectTransform& group, Edge edge) {
  const Vec2 size = group.Size();
  const Tween slide = edge == Edge::Top ? Tweens::AnchorPosY(group, size.y, SLIDE_OUT)
                                        : Tweens::AnchorPosX(group, edge == Edge::Left ? -size.x : size.x, SLIDE_OUT);
  slide.SetEase(Ease::Linear);
}

void UIGamePlayManager::ShowAudioAd() {
  AudioAdManager& audioAds = *AudioAdManager::Instance();
  if (!audioAds.IsIconRewardPlaying()) audioAds.ShowIconAd(*iconAnchor);
}

// Removes the icon and banner forms alike, so callers needn't know which is up.
void UIGamePlayManager::RemoveAudioAd() {
  AudioAdManager& audioAds = *AudioAdManager::Instance();
  audioAds.RemoveIconAd();
  audioAds.RemoveIconRewardAd();
  audioAds.RemoveBannerAd();
  audioAds.RemoveBannerRewardAd();
}

void UIGamePlayManager::Test() {
  // The number of wheels already off serves as the index of the next: with two off, wheel 2 goes.
  if (CarController* car = PlayerVehicle::Active()) car->Damage().DetachWheel(car->Damage().numWheelDetached, true);
}

void UIGamePlayController::Start() { AssignCamera(*UICanvas); }

}  // namespace sky
