#pragma once

#include <memory>
#include <string>

#include "framework/Singleton.h"
#include "platform/services/AudioAds.h"

namespace sky {

class BannerPlacement;
class BannerRewardPlacement;
class IconPlacement;
class IconRewardPlacement;

/// The audio-ad ids of one platform.
struct OdeoAdUnitId {
  std::string APP_KEY;
  std::string BANNER_PLACEMENT_ID;
  std::string BANNER_REWARDED_PLACEMENT_ID;
  std::string ICON_PLACEMENT_ID;
  std::string ICON_REWARDED_PLACEMENT_ID;
};

enum class OdeeoAdEvent {
  None,
  LoadRequest,
  LoadAvailable,
  ShowSuccess,
  ShowFail,
  ShowComplete,
  PopupSkip,
  PopupAppear,
  Close,
  Click,
  Pause,
  Resume,
  Mute,
};

/// Audio ads: an icon or a banner with a short sound ad, plain or rewarded, while the player drives.
/// A show of an ad that is not ready does nothing and gives no answer. `OnReward` runs once if the reward is
/// granted, and is replaced by the next show's.
class AudioAdManager : public LazySingleton<AudioAdManager> {
 public:
  AudioAdManager();
  ~AudioAdManager() override;

  OdeoAdUnitId androidIds;  ///< used on every platform
  OdeoAdUnitId iosIds;
  bool isTest = false;  ///< uses the service's sample ids
  AudioAdLogLevel logLevel = AudioAdLogLevel::Debug;
  OdeoAdUnitId unitIds;  ///< the ids in use

  static void SetStatus(const std::string& placementType, const std::string& placementID, OdeeoAdEvent adEvent);

  /// Starts the service unless it is started, and waits for it.
  Routine DoInit();

  void ShowIconAd(AudioIconAnchor& iconAnchor);
  void ShowIconAd(AudioAdPosition position, int iconSize, int xOffset, int yOffset);
  void ShowIconAd(AudioAdPosition position, GameObject& canvas, GameObject& rect, AudioIconSizing sizingMethod);
  void ShowIconRewardAd(Action OnReward, AudioIconAnchor& iconAnchor);
  void ShowIconRewardAd(Action OnReward, AudioAdPosition position, int iconSize, int xOffset, int yOffset);
  void ShowIconRewardAd(Action OnReward, AudioAdPosition position, GameObject& canvas, GameObject& rect,
                        AudioIconSizing sizingMethod);
  void ShowBannerAd(AudioAdPosition position);
  void ShowBannerRewardAd(Action OnReward, AudioAdPosition position);

  void RemoveIconAd();
  void RemoveIconRewardAd();
  void RemoveBannerAd();
  void RemoveBannerRewardAd();

  bool IsIconAdReady() const;
  bool IsIconRewardReady() const;
  bool IsBannerReady() const;
  bool IsBannerRewardReady() const;

  bool IsIconAdPlaying() const;
  bool IsIconRewardPlaying() const;
  bool IsBannerPlaying() const;
  bool IsBannerRewardPlaying() const;

  // Transparent black stands for the default colour.
  void ChangeIconAdVisual(Color progressBarColor, Color audioOnlyBackground, Color audioOnlyAnimation);
  void ChangeIconRewardAdVisual(Color progressBarColor, Color audioOnlyBackground, Color audioOnlyAnimation);
  void ChangeBannerAdVisual(Color progressBarColor, Color audioOnlyBackground, Color audioOnlyAnimation);
  void ChangeBannerRewardAdVisual(Color progressBarColor, Color audioOnlyBackground, Color audioOnlyAnimation);

 private:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool isPaused) override;

  void CreatePlacements();

  std::unique_ptr<IconPlacement> _iconPlacement;
  std::unique_ptr<IconRewardPlacement> _iconRewardPlacement;
  std::unique_ptr<BannerPlacement> _bannerPlacement;
  std::unique_ptr<BannerRewardPlacement> _bannerRewardPlacement;
};

}  // namespace sky
