#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/services/MobileAds.h"
#include "platform/services/StandIn.h"

namespace sky {

class Button;
class Image;
class RectTransform;
class Text;

/// The parts of a full-screen template that the stand-in works.
struct LocalAdCard : Component {
  Ref<Button> adClose;
  Ref<Text> countdown;  ///< whole seconds left
  Ref<Image> progress;  ///< filled with the share of the time that is left
};

/// The part of a banner template that the stand-in sizes and places. Its canvas scales as the ads' dp do.
struct LocalBannerCard : Component {
  Ref<RectTransform> frame;
};

/// Serves placeholder ads. Their looks are assets, and an ad that has none runs its course unseen.
class LocalMobileAds : public MobileAds {
 public:
  static constexpr float AD_SECONDS = 3;  ///< real time; then a full-screen ad pays and closes by itself
  /// On a canvas that keeps the whole reference size visible.
  static constexpr float UI_UNITS_PER_DP = 1.6f;
  /// The folder of the `NativeAdContent` assets, which are served in turn.
  static constexpr char NATIVE_FOLDER[] = "LocalAds/Native";

  /// The names of the templates.
  static std::string TemplateName(AdFormat fullScreenFormat);
  static std::string TemplateName(BannerSize size);

  struct Request {
    AdFormat format;  ///< an MREC is a `Banner`
    std::string unitId;
    AdRequest details;
  };

  Responder start;
  /// How loads of a format are answered.
  Responder& Loads(AdFormat format) { return loads[static_cast<size_t>(format)]; }
  void AnswerAllLoads(Answer answer);
  bool failsToShow = false;
  /// Destroying a full-screen ad throws while it is set.
  bool failsToDestroy = false;
  AdValue paidValue{4200, "USD", AdValue::Precision::Estimated};
  /// Served in place of the assets while it is set.
  std::optional<NativeAdContent> nativeContent;

  /// Every load that was asked for, oldest first.
  std::vector<Request> requests;
  /// The unit ids of one format's requests.
  std::vector<std::string> RequestedIds(AdFormat format) const;

  /// The format of the full-screen ad that is on the screen.
  std::optional<AdFormat> OnScreen() const { return onScreen; }
  /// What the close button does.
  void CloseAd() { isCloseAsked = true; }
  /// No full-screen ad that has been loaded so far can be shown any more.
  void ExpireAds() { ++generation; }

  void Start(const Options& options, StartHandler onDone) override;
  void LoadFullScreen(AdFormat format, const std::string& unitId, LoadHandler onDone) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, BannerSize size, BannerAnchor anchor) override;
  std::shared_ptr<NativeAdLoader> CreateNativeLoader(const std::string& unitId) override;
  std::string TestUnitId(AdFormat format) const override;
  float DeviceScale() const override;
  float DeviceSafeWidth() const override;

 private:
  class FullScreen;
  class Banner;
  class Native;
  class NativeLoader;

  /// Notes the request, and answers it as the format's responder says: with an error, or with none.
  void Serve(Request request, std::function<void(const std::optional<AdError>&)> onAnswer);
  NativeAdContent NextNativeContent();

  std::array<Responder, static_cast<size_t>(AdFormat::Native) + 1> loads;
  std::optional<AdFormat> onScreen;
  bool isCloseAsked = false;
  int generation = 0;
  size_t nativesServed = 0;
};

}  // namespace sky
