#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdTypes.h"
#include "platform/core/App.h"
#include "platform/core/Component.h"
#include "platform/services/MobileAds.h"

namespace sky {

class AspectRatioFitter;
class Image;
class RectTransform;
class Sprite;
class Text;

/// Shows one native ad in the game's own widgets. A screen calls `LoadAd` when it is enabled and `DestroyAd`
/// when it is disabled. Every widget but `containter` is optional. Times are in seconds.
class AdmobNativeUI : public Component {
 public:
  using Result = std::function<void(AdType, AdEvent)>;

  std::string TAG = "ADMOB NATIVE ";
  std::string _adUnitIdAndroid;
  std::string _adUnitIdIPhone;
  std::string placementName = "default";
  std::string itemName = "default";  ///< follows the game state
  AdType adType = AdType::Native;
  bool autoLoadOnStart = false;
  bool isAutoReload = false;  ///< also retries a failed load
  int timeAutoReload = 15;
  int timeAutoReloadDelay = 5;  ///< before the first load, with `autoLoadOnStart`
  bool isShowOnLoaded = true;
  bool onClickReload = true;
  Action onClick;
  bool isTest = false;  ///< loads `adUnitIdTest`

  Ref<GameObject> containter;  ///< active only while an ad is shown, so it must not be this object
  Ref<Text> adHeadLine;
  int adHeadLineMaxLenght = 24;
  Ref<Text> advertiser;
  Ref<Text> adBody;
  int adBodyMaxLenght = 256;
  Ref<Image> adIcon;
  std::shared_ptr<Sprite> adIconSprite;
  Ref<AspectRatioFitter> adIconAspectRatioFitter;
  Int2 iconMaxSize{50, 50};  ///< pixels
  Ref<Image> adChoice;
  Ref<Image> adImage;
  std::shared_ptr<Sprite> adImageSprite;
  Ref<AspectRatioFitter> adImageAspectRatioFitter;
  Ref<RectTransform> adImageCollider;  ///< a click area under the image, whose height is set remotely
  Int2 adImageMaxSize{200, 200};       ///< pixels
  Ref<GameObject> callToAction;
  Ref<Text> callToActionText;
  Ref<GameObject> installGroup;
  Ref<Image> starRatingFill;
  Ref<Text> store;
  Ref<Text> price;
  std::string adUnitIdTest = MobileAds::Get().TestUnitId(AdFormat::Native);
  int reloadMax = 3;

  AdEvent status() const { return _status; }
  std::string adUnitId() const;
  void SetAdUnitId(std::string id);
  // Kept between runs, for each placement and item.
  float totalClick() const;
  float totalShowSuccess() const;
  float clickRate() const { return totalClick() / totalShowSuccess(); }

  /// Shows the ad that is waiting, or loads one unless the last was paid for too recently.
  void LoadAd();
  /// An empty `id` keeps the unit. `result` may be empty, and also hears later automatic reloads.
  Routine DOLoadAd(Result result, std::string id, std::string placement, std::string item, float timeOut,
                   bool showOnLoaded, bool autoReload);
  void ShowAd();
  /// Hides the view, releases the ad and stops reloading. The status stays.
  void DestroyAd();
  void DelayReloadAd(float time);
  void CancelReloadAd();

  /// Replaces `texture` by a bilinearly scaled copy, and returns that.
  static std::shared_ptr<Texture> Resize(std::shared_ptr<Texture>& texture, int newWidth, int newHeight);

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SetStatus(AdEvent value);
  void Write(LogLevel level, const std::string& message) const;
  std::string CounterKey(const char* counter) const;
  void StoreCounter(const char* counter, float value) const;
  std::string LoadDuration() const;
  /// Wraps a handler of the service's events so that it runs on the main thread, if this still exists then.
  template <class... Args>
  auto Queued(void (AdmobNativeUI::*handler)(Args...));

  void Request();
  void Cancel(const std::string& warning);
  void OnNativeAdLoaded(std::shared_ptr<NativeAd> ad);
  void OnNativeAdFailedToLoad(AdError error);
  void OnNativeAdClicked();
  void OnPaidEvent(AdValue value);

  void RenderIcon();
  void RenderTexts();
  void RenderAdChoice();
  void RenderImage();
  void RenderInstallGroup();
  void RegisterViews();
  void Register(GameObject* view, const char* name);

  std::shared_ptr<NativeAd> nativeAd;
  std::shared_ptr<NativeAdLoader> adLoader;
  int reloadCount = 0;
  AdEvent _status = AdEvent::None;
  DateTime timeStartLoad;
  DateTime lastTimeLoaded;
  std::chrono::seconds timeToReload{30};
  Result onResult;
  std::vector<TaskHandle> reloads;
};

}  // namespace sky
