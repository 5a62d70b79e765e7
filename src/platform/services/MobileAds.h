#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"

// The mobile-ads service. Every answer and event comes on the main thread, on a later frame than the call.
// "dp" is a density-independent pixel.
namespace sky {

class GameObject;
class Texture;

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen, Banner, Native };

struct AdError {
  std::string message;
};

/// What one impression earned.
struct AdValue {
  enum class Precision { Unknown, Estimated, PublisherProvided, Precise };

  int64_t micros = 0;  ///< millionths of the currency's unit
  std::string currencyCode;
  Precision precision = Precision::Unknown;
};

struct AdReward {
  std::string type;
  double amount = 0;
};

struct AdRequest {
  std::map<std::string, std::string> extras;
};

/// A loaded interstitial, rewarded, rewarded-interstitial or app-open ad. It can be shown once.
class FullScreenAd {
 public:
  using RewardHandler = std::function<void(const std::optional<AdReward>&)>;

  virtual ~FullScreenAd() = default;

  // A show ends with either `onFailed` or `onClosed`.
  Event<> onOpened;
  Event<> onImpression;
  Event<const AdValue&> onPaid;
  Event<const AdError&> onFailed;
  Event<> onClosed;

  virtual bool CanShow() const = 0;
  /// A rewarded ad that is watched to its end calls `onReward` before it closes.
  virtual void Show(RewardHandler onReward = {}) = 0;
  /// An ad that is on screen runs to its end all the same.
  virtual void Destroy() = 0;
  virtual std::string ResponseInfo() const = 0;
};

enum class BannerSize {
  Standard,         ///< 320 x 50 dp
  MediumRectangle,  ///< 300 x 250 dp
  Adaptive,         ///< as wide as the screen
};

enum class BannerAnchor { Top, Center, Bottom };

/// A banner or MREC drawn over the game. Once loaded it is on screen unless it has been hidden.
class BannerView {
 public:
  virtual ~BannerView() = default;

  Event<> onLoaded;
  Event<const AdError&> onLoadFailed;
  Event<const AdValue&> onPaid;

  virtual void Load(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  /// For good: afterwards every call does nothing and no event is raised.
  virtual void Destroy() = 0;
  virtual void SetPosition(BannerAnchor anchor) = 0;
  /// The view's top-left corner, in dp from the top-left corner of the screen.
  virtual void SetPosition(Int2 position) = 0;
  virtual Vec2 SizeInPixels() const = 0;
};

/// The makings of an ad that the game lays out itself. Any text may be empty and any picture null.
struct NativeAdContent {
  std::string headline;
  std::string body;
  std::string advertiser;
  std::string callToAction;
  std::string store;
  std::string price;
  double starRating = 0;  ///< 0 to 5
  std::shared_ptr<Texture> icon;
  std::shared_ptr<Texture> adChoicesLogo;
  std::vector<std::shared_ptr<Texture>> images;
};

class NativeAd : public NativeAdContent {
 public:
  virtual ~NativeAd() = default;

  /// Raised once, soon after the first view has been registered.
  Event<const AdValue&> onPaid;

  /// Makes taps on a widget count as clicks on the ad. False when the object cannot take taps.
  virtual bool RegisterView(GameObject& view) = 0;
  /// Afterwards no tap counts and no event is raised.
  virtual void Destroy() = 0;
};

/// A loader that is dropped raises nothing more.
class NativeAdLoader {
 public:
  virtual ~NativeAdLoader() = default;

  Event<const std::shared_ptr<NativeAd>&> onLoaded;
  Event<const AdError&> onFailed;
  /// For a click on any ad that this loader has delivered.
  Event<> onClicked;

  virtual void Load(const AdRequest& request) = 0;
};

class MobileAds {
 public:
  enum class AdapterState { NotReady, Ready };
  /// The state of each mediation adapter, by its name.
  using StartStatus = std::map<std::string, AdapterState>;
  /// Gets no status when the service could not start.
  using StartHandler = std::function<void(const std::optional<StartStatus>&)>;
  /// Gets an ad or an error.
  using LoadHandler = std::function<void(std::shared_ptr<FullScreenAd>, const std::optional<AdError>&)>;

  struct Options {
    bool raiseEventsOnMainThread = false;
    bool pauseAppInBackgroundOnIos = false;
  };

  static MobileAds& Get();
  virtual ~MobileAds() = default;

  virtual void Start(const Options& options, StartHandler onDone) = 0;
  virtual void LoadFullScreen(AdFormat format, const std::string& unitId, LoadHandler onDone) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, BannerSize size, BannerAnchor anchor) = 0;
  virtual std::shared_ptr<NativeAdLoader> CreateNativeLoader(const std::string& unitId) = 0;

  /// The service's own test unit of the format, for the platform that the app runs on.
  virtual std::string TestUnitId(AdFormat format) const = 0;
  /// Pixels per dp.
  virtual float DeviceScale() const = 0;
  /// The width of the screen's safe area, in dp.
  virtual float DeviceSafeWidth() const = 0;
};

}  // namespace sky
