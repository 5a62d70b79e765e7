/*
 * Keeps the game's UI clear of the banner. `AdsBannerObj` measures its strip in `LateUpdate` and
 * publishes the height in the settings; `UpdateBannerArea` divides that by the UI root's height
 * and moves an anchor of each listed `AdsBannerArea` by the share. Areas list themselves in
 * `Awake`, and enabling any of them updates them all.
 */
#include "ads/AdsBannerArea.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "framework/UIAnim.h"
#include "platform/core/Format.h"
#include "platform/core/Scenes.h"
#include "platform/widgets/Layout.h"

namespace sky {
namespace {

constexpr float LAYOUT_WAIT = 0.125f;  // seconds

Ref<RectTransform> FindUIRoot() {
  if (UIAnimManager::RootRectTransform) return UIAnimManager::RootRectTransform.Get();
  if (RectTransform* own = UIAnimManager::instance ? UIAnimManager::instance->Get<RectTransform>() : nullptr)
    return own;
  const GameObject* named = Scenes::FindObject("UIManager");
  return named ? named->Get<RectTransform>() : nullptr;
}

}  // namespace

Routine AdsManager::UpdateBannerArea() {
  if (!instance || SettingsAds().useBanner == AdMediation::NONE) co_return;
  co_await Seconds(LAYOUT_WAIT);
  // The placeholders must be active for their `LateUpdate` to publish a height.
  for (AdsBannerObj* placeholder : Scenes::FindAll<AdsBannerObj>(true)) placeholder->SetActive(true);

  if (!instance->parentTransform) instance->parentTransform = FindUIRoot();
  const Ref<RectTransform> root = instance->parentTransform;
  float height = 0;
  // Waits until the layout has given the root a height, which is divided by below. The root is
  // checked on each pass, as it may go during a wait. The wait after the last reading gives the
  // placeholders time to measure.
  while (height == 0) {
    if (!root) co_return;
    height = root->Size().y;
    co_await Seconds(LAYOUT_WAIT);
  }
  const AdsSettings& settings = SettingsAds();
  // A strip of 70 under a root 800 high gives 0.0875.
  for (const Ref<AdsBannerArea>& area : *AdsBannerAreaList) {
    area->SetArea(static_cast<float>(settings.customSafeBannerArea) / height, settings.bannerPosition);
  }
}

void AdsBannerArea::Awake() {
  rectTransform = Get<RectTransform>();
  if (rectTransform) {
    anchorMin = rectTransform->AnchorMin();
    anchorMax = rectTransform->AnchorMax();
  }
  AdsManager::AdsBannerAreaList->push_back(this);
}

void AdsBannerArea::OnEnable() { StartRoutine(AdsManager::UpdateBannerArea()); }

void AdsBannerArea::OnDestroy() { std::erase(*AdsManager::AdsBannerAreaList, this); }

void AdsBannerArea::SetArea(float newAnchor, BannerPos bannerPos) {
  if (AdsManager::SettingsAds().useBanner == AdMediation::NONE) return;
  if (!rectTransform) return Log::Error(Name() + " AdsBannerArea rectTransform NULL");
  if (bannerPos == BannerPos::BottomCenter) {
    // Counted from the anchors saved in `Awake`, so repeated updates do not add up.
    rectTransform->SetAnchorMin(anchorMin + Vec2(0, newAnchor));
  } else if (bannerPos == BannerPos::TopCenter) {
    rectTransform->SetAnchorMax(anchorMax - Vec2(0, newAnchor));
  } else {
    rectTransform->SetAnchors(anchorMin, anchorMax);
  }
}

void AdsBannerObj::Awake() {
  if (!aspectRatioFitter) aspectRatioFitter = Get<AspectRatioFitter>();
  rectTransform = RectOf(*this);
}

void AdsBannerObj::CheckRatio() {
  if (!parent && aspectRatioFitter) parent = rectTransform->ParentRect();
  if (!parent) return;
  const Vec2 change = parent->Size() - parentSizeDelta;
  // Compares the squared length, so an unchanged parent costs no layout work in each frame.
  if (glm::dot(change, change) < 1e-10f) return;

  parentSizeDelta = parent->Size();
  const float shortSide = std::min(parentSizeDelta.x, parentSizeDelta.y);
  // A 480x800 parent gives a strip of 480 by 70.59, published as 70.
  const float height = shortSide / defaultAspectRatio;
  aspectRatio = shortSide / defaultScreenWidth;
  rectTransform->SetSize({shortSide, height});
  const int area = AdsManager::SettingsAds().customSafeBannerArea = static_cast<int>(height);
  if (isDebug)
    Log::Info(fmt::format("customSafeBannerArea Changed: {} aspectRatio: {}", area, FixedText(aspectRatio, 3)));
}

}  // namespace sky
