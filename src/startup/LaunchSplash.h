#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Scenes.h"

namespace sky {

class AdmobInterstitial;
class AdmobMrec;
class InAppUpdate;

/// The launch sequence: saved data, services, consent, the opening ads and the first scenes. A subclass
/// supplies the panel that stands beside the opening MREC. The splash removes itself when it is done.
class LaunchSplash : public Component {
 public:
  int loadSceneMainIndex = 1;
  LoadMode loadSceneMainMode = LoadMode::Single;
  int loadSceneGameIndex = 3;
  LoadMode loadSceneGameMode = LoadMode::Additive;
  Ref<InAppUpdate> inAppUpdate;
  Ref<AdmobInterstitial> interAd;  ///< taken from the same object when unset
  Ref<AdmobMrec> mrecAd;           ///< likewise
  float timeOutLoadAd = 8.6f;      ///< seconds for each opening ad; remote configuration may replace it
  Ref<GameObject> actionScreen;    ///< the panel beside the MREC
  float autoCloseTime = 10;        ///< seconds until the panel closes by itself
  /// Raised when the launch is over, a second before the splash is destroyed.
  Event<> onFinished;

  /// Whether the opening MREC is still due: until the player has confirmed the panel once.
  static bool IsShowBanner();
  /// Whether fewer opening interstitials have been seen than `ShowInterstitial`.
  static bool IsShowInterstitial();
  static int ShowInterstitial();

 protected:
  static constexpr float waitForSeconds = 0.125f;  ///< between two looks at whatever is awaited

  void Start() override;
  void OnDestroy() override;

  /// From now on later launches skip the panel.
  static void CountConfirmation();
  /// Lets the panel close by itself in `seconds`, in place of whatever the splash was doing.
  void RestartAutoClose(float seconds);
  void ClosePanelNow();

  virtual void SetIsShowing(bool value) = 0;
  /// Binds the panel's controls, before the sequence starts.
  virtual void PreparePanel() = 0;
  /// Runs once consent has been asked for.
  virtual Routine InitAudioAd() { co_return; }
  /// How many loads the opening MREC gets, up to three.
  virtual size_t MrecAttempts() const { return 1; }
  virtual void OnPanelOpened() {}
  virtual void OnCountDownStarted() = 0;
  /// Every frame, with the seconds left.
  virtual void OnCountDown(float remaining) = 0;
  virtual void OnCountDownEnded() {}

  static std::string CountDownText(float remaining);

 private:
  void Awake() override;

  Routine DOLoad();
  Routine DOStartServices();
  Routine IELoadMrecOpen();
  Routine IELoadGameScene();
  Routine IELoadInterOpen();
  Routine IEAutoClose(float seconds);
  Routine IECheckToShowInterOpen();
  void ClosePanel();

  /// False on a broken install, which then runs without ads.
  bool hasAdSettings = true;
};

}  // namespace sky
