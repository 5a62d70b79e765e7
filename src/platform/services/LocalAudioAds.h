#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/services/AudioAds.h"
#include "platform/services/StandIn.h"

namespace sky {

class Button;
class Image;
class Toggle;

/// The parts of an audio ad's icon or banner that the stand-in works. The root of its template has one.
class AudioAdView : public Component {
 public:
  Ref<Image> background;
  Ref<Image> animation;
  Ref<Image> progressBar;
  Ref<GameObject> rewardBadge;
  Ref<Button> clickButton;
  Ref<Button> closeButton;
  Ref<Toggle> muteToggle;
};

/// Plays one placeholder at a time, on real time. A rewarded one pays when it has played to its end.
/// Like a real service it reads the player's consent itself, and requests no ad without it.
class LocalAudioAds : public AudioAds {
 public:
  /// Without these templates an ad plays unseen. The icon is built `ICON_SIZE` across, and scaled from there.
  static constexpr char ICON_TEMPLATE[] = "AudioAdIcon";
  static constexpr char BANNER_TEMPLATE[] = "AudioAdBanner";
  static constexpr float ICON_SIZE = 150;
  static constexpr float AD_SECONDS = 4;

  struct Colors {
    Color progressBar, background, animation;
  };

  Responder start;
  Responder load;
  int adRequests = 0;
  int rewardedOffers = 0;

  /// Nothing while the placement has the template's colours.
  std::optional<Colors> ColorsOf(const std::string& id) const { return placements.at(id).colors; }

  void Initialize(const std::string& appKey) override;
  bool IsInitialized() const override { return isInitialized; }
  void SetLogLevel(AudioAdLogLevel) override {}
  AudioAdRegulation RegulationType() const override { return regulation; }
  void ForceRegulationType(AudioAdRegulation value) override { regulation = value; }
  void SetDoNotSellPrivacyString(const std::string&) override {}
  void SetChildDirected(bool) override {}
  void OnApplicationPause(bool isPaused) override;

  void CreateAdUnit(AudioAdType type, const std::string& id) override;
  AudioAdCallbacks* Callbacks(const std::string& id) override;
  bool IsAdAvailable(const std::string& id) const override;
  bool IsAdPlaying(const std::string& id) const override { return playing && playing->data.placementID == id; }
  void ShowAd(const std::string& id) override;
  void RemoveAd(const std::string& id) override;
  void TrackRewardedOffer(const std::string&) override { ++rewardedOffers; }

  void LinkIconToAnchor(const std::string& id, AudioIconAnchor& anchor) override;
  void LinkIconToRect(const std::string& id, AudioAdPosition position, GameObject& canvas, GameObject& rect,
                      AudioIconSizing sizing) override;
  void SetIconPosition(const std::string& id, AudioAdPosition position, int xOffset, int yOffset) override;
  void SetIconSize(const std::string& id, int size) override;
  void SetBannerPosition(const std::string& id, AudioAdPosition position) override;
  void SetColors(const std::string& id, Color progressBar, Color background, Color animation) override;

 private:
  struct Spot {
    std::optional<Ref<GameObject>> parent;  ///< the screen when there is none
    AudioAdPosition position = AudioAdPosition::Centered;
    Vec2 offset{0};
    float iconSize = ICON_SIZE;
  };

  struct Placement {
    AudioAdData data;
    AudioAdCallbacks on;
    Spot spot;
    std::optional<Colors> colors;
    bool isLoaded = false;
  };

  Placement* Find(const std::string& id);
  Routine DOLoad(Placement* placement, float delay);
  Routine DOPlay(Placement* placement, int show);
  void BuildView(Placement& placement);
  void Stop(AudioAdCloseReason reason);

  std::map<std::string, Placement> placements;
  AudioAdRegulation regulation = AudioAdRegulation::Gdpr;
  bool isInitialized = false;
  Placement* playing = nullptr;
  int shows = 0;
  Ref<AudioAdView> view;
  Ref<GameObject> overlay;
};

}  // namespace sky
