#pragma once

#include "ads/AdTypes.h"
#include "platform/core/Component.h"

namespace sky {

class AspectRatioFitter;
class RectTransform;

/// A rectangle that gives up the banner's share of the screen, so that nothing inside it lies under the banner.
class AdsBannerArea : public Component {
 public:
  /// `newAnchor` is the banner's share of the UI root's height.
  void SetArea(float newAnchor, BannerPos bannerPos);

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  Ref<RectTransform> rectTransform;
  // As it was made.
  Vec2 anchorMin;
  Vec2 anchorMax;
};

/// Stands where the banner will be: a strip as long as its parent's short side. It publishes its height as
/// `AdsSettings::customSafeBannerArea`.
class AdsBannerObj : public Component {
 public:
  Ref<AspectRatioFitter> aspectRatioFitter;  ///< without one it adopts no parent
  Ref<RectTransform> parent;
  float defaultScreenWidth = 480;
  float defaultAspectRatio = 6.8f;  ///< of the strip
  bool isDebug = false;

  void SetActive(bool active) { GetObject().SetActive(active); }
  void CheckRatio();

 private:
  void Awake() override;
  void LateUpdate() override { CheckRatio(); }

  Ref<RectTransform> rectTransform;
  float aspectRatio = 6.8f;
  Vec2 parentSizeDelta;
};

}  // namespace sky
