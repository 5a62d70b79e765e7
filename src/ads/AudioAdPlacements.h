#pragma once

#include <string>

#include "ads/AudioAdManager.h"
#include "platform/core/EnumName.h"

namespace sky {

/// Writes a line with the audio ads' prefix.
void LogAudioAd(const std::string& message, LogLevel level = LogLevel::Info);

/// What the service tells about any placement.
class IOdeeoEventCommon {
 public:
  virtual ~IOdeeoEventCommon() = default;

  virtual void OnAvailabilityChanged(bool availability, const AudioAdData& data) = 0;
  virtual void OnShow() = 0;
  virtual void OnShowFailed(const std::string& placementId, AudioAdShowError reason,
                            const std::string& description) = 0;
  virtual void OnClose(AudioAdCloseReason reason) = 0;
  virtual void OnClick() = 0;
  virtual void OnPause(AudioAdPauseReason reason) = 0;
  virtual void OnResume(AudioAdPauseReason reason) = 0;
  virtual void OnMute(bool isMuted) = 0;
  virtual void OnImpression(const AudioAdData& data) = 0;
};

/// What it tells about a rewarded one besides.
class IOdeeoEventReward {
 public:
  virtual ~IOdeeoEventReward() = default;

  virtual void OnShow() = 0;
  virtual void OnReward(float amount) = 0;
  virtual void OnRewardedPopupAppear() = 0;
  virtual void OnRewardedPopupClosed(AudioAdCloseReason reason) = 0;
};

/// One placement of the audio-ad service. It turns the service's callbacks into a status, and reports each change.
class PlacementBase : public Object, public IOdeeoEventCommon {
 public:
  static constexpr Color defaultAudioOnlyAnimation{1, 1, 1, 1};
  static constexpr Color defaultAudioOnlyBackground{0.62f, 0.063f, 0.99f, 1};
  static constexpr Color defaultprogressBarColor{1, 1, 1, 1};

  const std::string placementID;
  std::string placementType;

  OdeeoAdEvent Status() const { return status; }
  void SetStatus(OdeeoAdEvent value);
  /// Logs why when it is not.
  bool IsReady();
  /// Transparent black stands for the default colour.
  void ChangeAdVisual(Color progressBarColor, Color audioOnlyBackground, Color audioOnlyAnimation);
  /// Writes `message` after the placement's type and id.
  void LogLine(const std::string& message) const;

  void OnAvailabilityChanged(bool availability, const AudioAdData& data) override;
  void OnShow() override;
  void OnShowFailed(const std::string& placementId, AudioAdShowError reason, const std::string& description) override;
  void OnClose(AudioAdCloseReason reason) override;
  void OnClick() override;
  void OnPause(AudioAdPauseReason reason) override;
  void OnResume(AudioAdPauseReason reason) override;
  void OnMute(bool isMuted) override;
  void OnImpression(const AudioAdData& data) override;

  virtual void Show();
  virtual void Remove();
  /// The step after construction that makes the placement known to the service.
  virtual void Create() {}
  virtual void SubscribeEvents();
  virtual void UnSubscribeEvents();

 protected:
  explicit PlacementBase(std::string id) : placementID(std::move(id)) {}

  void CreateAdUnit(AudioAdType type);
  void InitPlacement();

 private:
  bool isCreated = false;
  OdeeoAdEvent status = OdeeoAdEvent::None;
};

/// The reward of a rewarded placement.
class PlacementReward : public Object, public IOdeeoEventReward {
 public:
  PlacementReward(PlacementBase& owner, AudioAdType type)
      : placementID(owner.placementID), placementType(EnumName(type)), placementBase(owner) {}

  const std::string placementID;
  const std::string placementType;

  /// Runs once, when the next reward is granted.
  void SetActionOnRewardClaimed(Action action) { OnRewardClaimed = std::move(action); }
  void SubscribeEvents();
  void UnSubscribeEvents();

  void OnShow() override;
  void OnReward(float amount) override;
  void OnRewardedPopupAppear() override;
  void OnRewardedPopupClosed(AudioAdCloseReason reason) override;

 private:
  PlacementBase& placementBase;
  Action OnRewardClaimed;
};

class IconPlacement : public PlacementBase {
 public:
  explicit IconPlacement(std::string id) : PlacementBase(std::move(id)) {}

  void Create() override;
  void ShowIconAd(AudioIconAnchor& iconAnchor);
  void ShowIconAd(AudioAdPosition position, int iconSize, int xOffset, int yOffset);
  void ShowIconAd(AudioAdPosition position, GameObject& canvas, GameObject& rect, AudioIconSizing sizingMethod);
};

class BannerPlacement : public PlacementBase {
 public:
  explicit BannerPlacement(std::string id) : PlacementBase(std::move(id)) {}

  void Create() override;
  void ShowBannerAd(AudioAdPosition position);
};

/// An icon or banner placement with a reward.
template <class Plain, AudioAdType TYPE>
class RewardedPlacement : public Plain {
 public:
  using Plain::Plain;

  void Create() override {
    this->CreateAdUnit(TYPE);
    reward.SubscribeEvents();
    this->InitPlacement();
  }
  void SetActionOnRewardClaimed(Action action) { reward.SetActionOnRewardClaimed(std::move(action)); }

 private:
  PlacementReward reward{*this, TYPE};
};

class IconRewardPlacement : public RewardedPlacement<IconPlacement, AudioAdType::RewardedAudioIconAd> {
  using RewardedPlacement::RewardedPlacement;
};

class BannerRewardPlacement : public RewardedPlacement<BannerPlacement, AudioAdType::RewardedAudioBannerAd> {
  using RewardedPlacement::RewardedPlacement;
};

}  // namespace sky
