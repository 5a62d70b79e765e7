/*
 * Runs the launch as one chain of routines that moves the progress bar from 0.05 to 1. DOLoad
 * starts the services, then loads the opening MREC, the scenes and the opening interstitial in
 * that order. It goes on either through the panel's countdown or directly, but each path ends in
 * IECheckToShowInterOpen, which restores the sound, shows the interstitial and takes the splash
 * down. RestartAutoClose and ClosePanelNow let a subclass stop the chain and start its tail
 * afresh. The steps share hasAdSettings, the load time limit and the two ad components.
 */
#include "startup/LaunchSplash.h"

#include <array>
#include <span>

#include "ads/AdmobHelper.h"
#include "ads/AdmobInterstitial.h"
#include "ads/AdmobMrec.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/AdsToast.h"
#include "framework/Saturate.h"
#include "platform/audio/AudioListener.h"
#include "platform/storage/SettingsStore.h"
#include "shell/DataManager.h"
#include "startup/AppsFlyerHelper.h"
#include "startup/FirebaseManager.h"
#include "startup/FirebaseRemote.h"
#include "startup/InAppUpdate.h"
#include "startup/UMP.h"

namespace sky {
namespace {

// Holds a count, not a flag: the panel is due only while it is 0.
constexpr char CONFIRMATIONS_KEY[] = "isShowBanner";
// Counts the interstitials that reported ShowSuccess. With a limit of 2, counts 0 and 1 still
// allow one and 2 does not.
constexpr char INTERSTITIALS_KEY[] = "isShowInterstitial";
constexpr char PLACEMENT[] = "ftue_open";
constexpr float STEP_SECONDS = 0.5f;  // for the bar to reach a step's progress
constexpr float VOLUME_PER_FRAME = 0.05f;

/// One try at loading an opening ad. The next is made only after a plain "no ad".
struct LoadAttempt {
  const char* itemName;
  const char* toast;
  float progress;
};

// The progress values lie between the consent step's 0.3 and the main scene's 0.55, so the bar
// does not run backwards however many tries are made.
constexpr std::array<LoadAttempt, 3> MREC_ATTEMPTS{{
    {"ftue_open_high", "Checking... resource data...", 0.4f},
    {"ftue_open_medium", "Checking... resource data again...", 0.45f},
    {"ftue_open_all", "Checking... resource data again and again...", 0.5f},
}};

constexpr std::array<LoadAttempt, 3> INTERSTITIAL_ATTEMPTS{{
    {"ftue_open_high", "Checking... open world data...", 0.65f},
    {"ftue_open_medium", "Checking... open world data again...", 0.75f},
    {"ftue_open_all", "Checking... open world data again and again...", 0.8f},
}};

/// Remembers and logs how a load ended. Copies share the answer, as an ad unit may answer after the wait is over.
struct LoadOutcome {
  const char* format;
  std::shared_ptr<AdEvent> status = std::make_shared<AdEvent>(AdEvent::None);

  void operator()(AdEvent event, AdType) const { Note(event); }
  void operator()(BannerView*, AdEvent event) const { Note(event); }
  void Note(AdEvent event) const {
    *status = event;
    AdsManager::LogWarning(std::string(format) + " is " + ToUpper(EnumName(event)) + "...");
  }
  // A load that never answered leaves None, which is not a "no ad" and so ends the tries.
  bool FoundNoAd() const { return *status == AdEvent::LoadNotAvaiable; }
};

void Increment(const char* key) {
  // At the largest int the count stays put; wrapping round to a negative one would make the
  // interstitial due again. Saving at once keeps the count even if the game quits right after.
  SettingsStore::SetInt(key, SaturatingAdd(SettingsStore::GetInt(key), 1));
  SettingsStore::Save();
}

void AnnounceStep(const char* toast, float progress, const char* logLine = nullptr) {
  Log::Info(logLine ? logLine : toast);
  AdsToast::SetUpdate(toast, progress, STEP_SECONDS, true);
}

/// Without the ad settings, which a broken install lacks, the game runs on without ads.
bool HasAdSettings() {
  try {
    // Called only to see whether it throws; the result is not used.
    AdsManager::SettingsAds();
    return true;
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return false;
  }
}

void WarnOfEarlyScene() { Log::Warning("The splash is still up: code that depends on it must wait while IsShowing"); }

Routine DOLoadScene(int buildIndex, LoadMode mode, const char* toast, float progress, const char* event, float poll) {
  // A scene that is already loaded costs no wait, progress step or event.
  if (Scenes::Find(buildIndex)) co_return;
  WarnOfEarlyScene();
  AdsToast::SetUpdate(toast, progress, 1, true);
  FirebaseManager::LogEvent(event);
  const auto operation = Scenes::Load(buildIndex, mode);
  while (operation && !operation->isDone) co_await Seconds(poll);
}

}  // namespace

bool LaunchSplash::IsShowBanner() { return SettingsStore::GetInt(CONFIRMATIONS_KEY) == 0; }

bool LaunchSplash::IsShowInterstitial() { return SettingsStore::GetInt(INTERSTITIALS_KEY) < ShowInterstitial(); }

int LaunchSplash::ShowInterstitial() { return DataManager::GameConfig().adShowInterFTUE; }

void LaunchSplash::CountConfirmation() { Increment(CONFIRMATIONS_KEY); }

std::string LaunchSplash::CountDownText(float remaining) {
  // The countdown's last frame can overshoot, for example to -0.01, which is shown as 0.
  return "Auto close and show later in " + FixedText(std::max(remaining, 0.0f), 0) + "s";
}

void LaunchSplash::Awake() { Scenes::KeepAcrossLoads(GetObject()); }

void LaunchSplash::Start() {
  SetIsShowing(true);
  // Fills in only what was not assigned. Either may still be unset afterwards, so later steps test
  // the reference before use.
  if (!interAd) interAd = Get<AdmobInterstitial>();
  if (!mrecAd) mrecAd = Get<AdmobMrec>();
  actionScreen->SetActive(false);
  // Silent until IECheckToShowInterOpen raises the volume again.
  AudioListener::SetVolume(0);
  PreparePanel();
  StartRoutine(DOLoad());
}

void LaunchSplash::OnDestroy() {
  // Repeats the normal ending, so that a splash destroyed halfway does not leave the flag or the
  // loading bar up.
  SetIsShowing(false);
  AdsToast::HideLoading();
  AdsManager::SetStatus(AdType::InterOpen, AdEvent::None, "default", "default", AdMediation::NONE, "");
}

Routine LaunchSplash::DOLoad() {
  co_await DOStartServices();
  // Any one of these conditions skips the ad loads, yet the scenes and the common ending still
  // run.
  if (!hasAdSettings || !UMP::CanRequestAds() || DataManager::InReview()) {
    co_await IELoadGameScene();
    co_await IECheckToShowInterOpen();
    co_return;
  }

  // Zero or less keeps the component's own limit. The doubling below applies to whichever limit
  // won: a configured 5 becomes 10, the default 8.6 becomes 17.2.
  const float configuredLimit = DataManager::GameConfig().timeToWaitOpenAd;
  if (configuredLimit > 0) timeOutLoadAd = configuredLimit;
  if (DataManager::UserData().AdInterstitial() == 0) timeOutLoadAd *= 2;

  if (mrecAd && IsShowBanner()) co_await IELoadMrecOpen();
  co_await IELoadGameScene();
  if (interAd && IsShowInterstitial()) co_await IELoadInterOpen();

  // Covers a skipped load as well as a failed one: without a showable MREC the panel never opens.
  if (mrecAd && mrecAd->isCanShowAd()) {
    actionScreen->SetActive(true);
    OnPanelOpened();
    mrecAd->ShowAd();
    FirebaseManager::LogEvent("year_confirm_show");
    co_await IEAutoClose(autoCloseTime);
  } else {
    co_await IECheckToShowInterOpen();
  }
}

// The order matters: the remote defaults are taken from the loaded save, and the update check
// reads the configuration that the fetch may just have changed.
Routine LaunchSplash::DOStartServices() {
  AnnounceStep("Data manager initialize...", 0.05f, "Data manager initialize....");
  co_await DataManager::DOLoad();
  AnnounceStep("Checking ATT...", 0.1f);
  co_await ATTHelper::DOCheckATT();
  AnnounceStep("Firebase Manager initialize......", 0.15f, "Firebase Manager initialize...");
  co_await FirebaseRemote::Init();
  AnnounceStep("Firebase manager getting remote config...", 0.2f);
  co_await FirebaseRemote::Get();

  const bool isForceUpdate = DataManager::IsForceUpdate();
  if (isForceUpdate || DataManager::GameConfig().inAppUpdate) {
    AnnounceStep("Checking new version...", 0.25f);
    bool isAvailable = false;
    // The answer is written into this routine's frame, which outlives the check because it is
    // awaited here. A check that ends without answering leaves false, and no prompt is awaited.
    Routine check = inAppUpdate->CheckForUpdate([&isAvailable](bool answer) { isAvailable = answer; });
    co_await check;
    Routine prompt = inAppUpdate->DOShow({}, isForceUpdate);
    if (isAvailable) co_await prompt;
  }

  AnnounceStep("\"We\" asks for your consent to improve the best experience!", 0.3f, "Checking UMP...");
  co_await Seconds(waitForSeconds);
  AdsManager::CheckInstance();
  hasAdSettings = HasAdSettings();
  // The ad start-up is handed to UMP, which runs it only once ads may be requested. Without ad
  // settings it gets an empty routine instead.
  Routine gathering = UMP::DOGatherConsent(hasAdSettings ? AdsManager::ADMOB()->DOInit({}, false) : Routine(), false);
  co_await gathering;
  co_await InitAudioAd();
}

Routine LaunchSplash::IELoadMrecOpen() {
  mrecAd->InitAd(AdsManager::SettingsAds().AdmobIds().mrecOpenIds);
  AdsManager::IsShowMrecRequest = false;
  // The default of one attempt uses just the first entry. An override must not return more than
  // the array holds, as first() requires.
  const auto attempts = std::span(MREC_ATTEMPTS).first(MrecAttempts());
  for (const LoadAttempt& attempt : attempts) {
    // The bar takes half the limit to reach its mark: 4.3 seconds for 8.6.
    AdsToast::SetUpdate(attempt.toast, attempt.progress, timeOutLoadAd * 0.5f, true);
    const LoadOutcome outcome{"Mrec"};
    Routine load = mrecAd->IELoadAd(outcome, "", PLACEMENT, attempt.itemName, timeOutLoadAd);
    co_await load;
    // Comes before the outcome is read, so an answer that arrives during the pause still counts.
    // The last attempt has no successor to wait for.
    if (&attempt != &attempts.back()) co_await Seconds(waitForSeconds);
    if (!outcome.FoundNoAd()) break;
  }
}

Routine LaunchSplash::IELoadGameScene() {
  co_await DOLoadScene(loadSceneMainIndex, loadSceneMainMode, "Loading main scene...", 0.55f, "load_scene_main",
                       waitForSeconds);
  // Indices 0 and 1 mean that there is no separate game scene, and the main scene becomes the
  // active one.
  const bool hasGameScene = loadSceneGameIndex > 1;
  if (hasGameScene && loadSceneGameIndex != loadSceneMainIndex) {
    co_await DOLoadScene(loadSceneGameIndex, loadSceneGameMode, "Loading game scene...", 0.6f, "load_scene_game",
                         waitForSeconds);
  }
  FirebaseManager::LogEvent("active_scene_game");
  if (Scene* target = Scenes::Find(hasGameScene ? loadSceneGameIndex : loadSceneMainIndex)) {
    WarnOfEarlyScene();
    Scenes::SetActive(*target);
  }
  co_await Seconds(waitForSeconds);
}

Routine LaunchSplash::IELoadInterOpen() {
  const std::vector<std::string> ids = AdsManager::SettingsAds().AdmobIds().interOpenIds;
  for (size_t i = 0; i < INTERSTITIAL_ATTEMPTS.size(); ++i) {
    const LoadAttempt& attempt = INTERSTITIAL_ATTEMPTS[i];
    AdsToast::SetUpdate(attempt.toast, attempt.progress, timeOutLoadAd * 0.5f, true);
    const LoadOutcome outcome{"Interstitial"};
    // Fewer ids than attempts are reused in turn: two ids give 0, 1, 0. With none, a single try is
    // made with an empty id.
    const std::string unitId = ids.empty() ? "" : ids[i % ids.size()];
    Routine load = interAd->LoadAd(outcome, unitId, PLACEMENT, attempt.itemName, timeOutLoadAd, true);
    co_await load;
    co_await Seconds(waitForSeconds);
    if (!outcome.FoundNoAd() || ids.empty()) break;
  }
}

Routine LaunchSplash::IEAutoClose(float seconds) {
  OnCountDownStarted();
  AdsManager::Log("DOAutoCloseAndLoadGame");
  // Time is added before the report, so at 0.02 seconds a frame a 10 second countdown starts at
  // 9.98. With zero or less, the start and end hooks still run but OnCountDown does not.
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += Time::Delta();
    OnCountDown(seconds - elapsed);
    co_await NextFrame();
  }
  OnCountDownEnded();
  ClosePanel();
  co_await IECheckToShowInterOpen();
}

void LaunchSplash::RestartAutoClose(float seconds) {
  // Stops the old countdown too, whose OnCountDownEnded is then not called; OnCountDownStarted
  // runs again.
  StopAllRoutines();
  StartRoutine(IEAutoClose(seconds));
}

void LaunchSplash::ClosePanelNow() {
  ClosePanel();
  StopAllRoutines();
  StartRoutine(IECheckToShowInterOpen());
}

void LaunchSplash::ClosePanel() {
  // May run twice in one launch, since IECheckToShowInterOpen closes the panel again.
  if (mrecAd) mrecAd->DestroyAd();
  actionScreen->SetActive(false);
}

Routine LaunchSplash::IECheckToShowInterOpen() {
  const auto canShowInterstitial = [this] { return interAd && interAd->isCanShowAd(); };
  AdsToast::SetUpdate("Ads manager init...", 0.95f, STEP_SECONDS, false);
  FirebaseManager::LogEvent("ad_manganger_init");
  // Queued and not awaited, so the splash does not wait for the ads manager.
  if (hasAdSettings) Dispatcher::Enqueue(AdsManager::DOInit(true));
  Log::Info("interAd.isCanShowAd: " + BoolText(canShowInterstitial()));

  // From silence this takes about 20 frames. When the volume is already full, the loop is skipped.
  while (AudioListener::Volume() < 1) {
    AudioListener::SetVolume(std::min(AudioListener::Volume() + VOLUME_PER_FRAME, 1.0f));
    co_await NextFrame();
  }

  if (canShowInterstitial()) {
    AdsToast::SetUpdate("Evething is OK...", 1, STEP_SECONDS, false);
    co_await Seconds(waitForSeconds);
    // Shared with the callback, so a late answer does not write into a finished routine.
    const auto status = std::make_shared<AdEvent>(AdEvent::None);
    const AdResult follow = [status](AdEvent event, AdType) {
      *status = event;
      // Only a successful show counts; after a failed one the interstitial stays due at a later
      // launch.
      if (event == AdEvent::ShowSuccess) Increment(INTERSTITIALS_KEY);
    };
    Routine show = interAd->ShowAd(follow, PLACEMENT, "ftue_try_show", 0, false);
    co_await show;
    AdsManager::LogWarning("Interstitial timeOut --> try show: " + EnumName(*status));
  }
  ClosePanel();
  co_await Seconds(waitForSeconds);

  AdsToast::HideLoading();
  // Cleared before the event is raised, so listeners already find the splash marked as finished.
  SetIsShowing(false);
  onFinished.Raise();
  Delay(1, [this] { Destroy(GetObject()); });
}

}  // namespace sky
