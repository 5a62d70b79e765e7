#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace sky {

enum class AudioAdType { AudioIconAd, RewardedAudioIconAd, AudioBannerAd, RewardedAudioBannerAd };
enum class AudioAdLogLevel { None, Info, Debug };
enum class AudioAdRegulation { Undefined, Gdpr };
enum class AudioAdCloseReason { AdCompleted, UserClose, UserCancel, AdRemovedByDev };
enum class AudioAdPauseReason { ApplicationInBackground, ApplicationInForeground };
enum class AudioAdShowError { AdNotReady, AnotherAdPlaying };

/// A place on the screen, for an icon or a banner.
enum class AudioAdPosition {
  TopLeft,
  TopCenter,
  TopRight,
  CenterLeft,
  Centered,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

/// How an icon that is linked to a rectangle is sized.
enum class AudioIconSizing {
  Flexible,  ///< to the rectangle, within the sizes that an icon may have
  Strict,    ///< to the rectangle exactly
};

/// On a widget: an icon ad that is linked to it is drawn at the widget's centre, and goes when it goes.
class AudioIconAnchor : public Component {
 public:
  float size = 150;  ///< UI units
};

struct AudioAdData {
  std::string sessionID;
  AudioAdType placementType = AudioAdType::AudioIconAd;
  std::string placementID;
  std::string country;
  double payableAmount = 0;
  std::string transactionID;
  std::string customTag;
};

/// What happens to one placement. All are raised on the main thread.
struct AudioAdCallbacks {
  Event<bool, const AudioAdData&> onAvailabilityChanged;
  Event<> onShow;
  /// (placement id, reason, description)
  Event<const std::string&, AudioAdShowError, const std::string&> onShowFailed;
  Event<AudioAdCloseReason> onClose;
  Event<> onClick;
  Event<AudioAdPauseReason> onPause;
  Event<AudioAdPauseReason> onResume;
  Event<bool> onMute;
  Event<const AudioAdData&> onImpression;

  Event<float> onReward;
  Event<> onRewardedPopupAppear;
  Event<AudioAdCloseReason> onRewardedPopupClosed;
};

/// The audio-ad service: a short sound ad with a small icon or banner, played while the game goes on.
/// `id` is a placement's; operations on a placement that was never created do nothing.
class AudioAds {
 public:
  static AudioAds& Get();
  virtual ~AudioAds() = default;

  Event<> onInitializationFinished;
  Event<const std::string&> onInitializationFailed;

  virtual void Initialize(const std::string& appKey) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void SetLogLevel(AudioAdLogLevel level) = 0;
  virtual AudioAdRegulation RegulationType() const = 0;
  virtual void ForceRegulationType(AudioAdRegulation regulation) = 0;
  virtual void SetDoNotSellPrivacyString(const std::string& privacyString) = 0;
  virtual void SetChildDirected(bool isChildDirected) = 0;
  virtual void OnApplicationPause(bool isPaused) = 0;

  virtual void CreateAdUnit(AudioAdType type, const std::string& id) = 0;
  /// Null for a placement that was never created.
  virtual AudioAdCallbacks* Callbacks(const std::string& id) = 0;
  virtual bool IsAdAvailable(const std::string& id) const = 0;
  virtual bool IsAdPlaying(const std::string& id) const = 0;
  virtual void ShowAd(const std::string& id) = 0;
  virtual void RemoveAd(const std::string& id) = 0;
  virtual void TrackRewardedOffer(const std::string& id) = 0;

  virtual void LinkIconToAnchor(const std::string& id, AudioIconAnchor& anchor) = 0;
  /// `canvas` and `rect` are objects with a canvas and with a widget under it.
  virtual void LinkIconToRect(const std::string& id, AudioAdPosition position, GameObject& canvas, GameObject& rect,
                              AudioIconSizing sizing) = 0;
  /// The offsets, in UI units, point from the screen's edge inwards.
  virtual void SetIconPosition(const std::string& id, AudioAdPosition position, int xOffset, int yOffset) = 0;
  virtual void SetIconSize(const std::string& id, int size) = 0;
  virtual void SetBannerPosition(const std::string& id, AudioAdPosition position) = 0;
  virtual void SetColors(const std::string& id, Color progressBar, Color background, Color animation) = 0;
};

}  // namespace sky
