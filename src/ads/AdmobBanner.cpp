// The AdMob adapter's banner, its door to the MREC unit, and the placing of both on the screen.
#include <utility>

#include "ads/AdUnitSupport.h"
#include "ads/AdmobHelper.h"
#include "ads/AdmobMrec.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "platform/core/Format.h"
#include "startup/UMP.h"

namespace sky {
namespace {

// For a service that cannot tell.
constexpr Vec2 FALL_BACK_SIZE{320, 50};  // dp
constexpr float FALL_BACK_SCALE = 3;
constexpr float FALL_BACK_SAFE_WIDTH = 832;

bool IsBannerOnTop() { return AdsManager::SettingsAds().bannerPosition == BannerPos::TopCenter; }
BannerAnchor BannerEdge() { return IsBannerOnTop() ? BannerAnchor::Top : BannerAnchor::Bottom; }

// Turns the banner's pixels into dp: 960x150 at a scale of 3 is 320x50. The reference writes
// through to the shared value, so the service is asked again only while that value is not
// positive. If the service answers 0, the fall-back scale is stored and this one call returns the
// fixed size; later calls divide by the stored scale.
Vec2 SizeInDp(const BannerView& ad) {
  float& scale = *AdmobHelper::DeviceScale;
  if (scale <= 0) scale = MobileAds::Get().DeviceScale();
  if (scale != 0) return ad.SizeInPixels() / scale;
  scale = FALL_BACK_SCALE;
  return FALL_BACK_SIZE;
}

// Works in dp from the top left corner. With a safe area of 1080x2160 pixels at y 60, a safe width
// of 360 and a 320x50 banner, adScreen is 360x720, max is 40x670, half is 20x335, navigationHeight
// is 20 and yMaxFull is 690.
void Place(BannerView& ad, BannerPos position, Int2 offset) {
  const Vec2 size = SizeInDp(ad);
  float& safeWidth = *AdmobHelper::DeviceSafeWidth;
  if (safeWidth <= 0) safeWidth = MobileAds::Get().DeviceSafeWidth();
  if (safeWidth == 0) safeWidth = FALL_BACK_SAFE_WIDTH;

  const AppFacts& facts = App::Current().facts;
  const Vec2 screen = facts.screenSize;
  const Rect safe = facts.SafeArea();
  const float safeRatio = safe.size.x / safe.size.y;
  const Vec2 adScreen{safeWidth, safeWidth / safeRatio};
  const float navigationHeight = adScreen.y / safe.size.y * safe.position.y;
  const Int2 max(adScreen - size);
  const Int2 half = max / 2;
  const int yMaxFull = static_cast<int>(navigationHeight + static_cast<float>(max.y));
  Log::Info(fmt::format(
      "ADMOB Screen: {}x{} top: {} bottom: {} ratio: {:.3f} safeRatio: {:.3f} safeArea: {}x{} "
      "adScreen: {:.1f}x{:.1f} adRatio: {:.3f} navigationHeight: {:.1f} banner: {:.0f}x{:.0f} "
      "xMax: {} yMax: {} yMaxFull: {}",
      screen.x, screen.y, facts.topInset, facts.bottomInset, screen.x / screen.y, safeRatio, safe.size.x, safe.size.y,
      adScreen.x, adScreen.y, adScreen.x / adScreen.y, navigationHeight, size.x, size.y, max.x, max.y, yMaxFull));

  // LeftCenter and RightCenter keep the vertical middle, TopCenter and BottomCenter the horizontal
  // one. None ignores the offset and sits lower than BottomCenter by navigationHeight. A positive
  // y offset moves the banner up: BottomCenter with an offset of 10 turns a y of 670 into 660.
  const int x = position == BannerPos::LeftCenter ? 0 : position == BannerPos::RightCenter ? max.x : half.x;
  const int y = position == BannerPos::TopCenter ? 0 : position == BannerPos::BottomCenter ? max.y : half.y;
  ad.SetPosition(position == BannerPos::None ? Int2(half.x, yMaxFull) : Int2(x + offset.x, y - offset.y));
}

}  // namespace

void AdmobHelper::Start() { MeasureScreen(); }

void AdmobHelper::Update() {
  // A window can be resized.
  if (App::Current().facts.screenSize != measuredScreen) MeasureScreen();
}

// Overwrites any stored fall-back values. Where the service answers 0, SizeInDp and Place ask
// again when they next run.
void AdmobHelper::MeasureScreen() {
  measuredScreen = App::Current().facts.screenSize;
  DeviceScale = MobileAds::Get().DeviceScale();
  DeviceSafeWidth = MobileAds::Get().DeviceSafeWidth();
}

void AdmobHelper::SetAdCustomPosition(std::shared_ptr<BannerView> ad, BannerPos adPosition, Int2 adPositionOffset) {
  // Copies the pointer into the queued call, so the banner object lives until it is placed, and a
  // null one is just logged.
  Dispatcher::Enqueue([=] { ad ? Place(*ad, adPosition, adPositionOffset) : Log::Error("Ad NULL"); });
}

// Puts the banner back in its place when the app returns to the foreground.
void AdmobHelper::OnApplicationPause(bool isPaused) {
  if (isPaused || !bannerView) return;
  if (AdsManager::SettingsAds().fixBannerSmallSize && !IsBannerOnTop()) {
    SetAdCustomPosition(bannerView, BannerPos::None, {0, 0});
  } else {
    bannerView->SetPosition(BannerEdge());
  }
}

void AdmobHelper::BannerInit() {
  if (!isInit) return;
  adBannerAdUnitIdList = AdsManager::SettingsAds().AdmobIds().bannerIds;
  BannerLoad();
}

void AdmobHelper::BannerLoad() {
  // The old view goes before the checks, so a load that stops at consent or at an empty unit id
  // leaves no banner behind. BannerShow then starts over through BannerInit.
  BannerDestroy();
  if (!UMP::CanRequestAds()) return;
  RotateUnitId(adBannerAdUnitIdList, adBannerAdUnitIdIndex, bannerAdUnitId);
  bannerAdUnitId = OrTestUnit(bannerAdUnitId, AdFormat::Banner);
  LogDebug("BannerAd Load: " + UnitIdText(bannerAdUnitId));
  if (bannerAdUnitId.empty()) return LogWarning("BannerAd UnitId NULL or Empty --> return");

  const BannerSize size = AdsManager::SettingsAds().fixBannerSmallSize ? BannerSize::Standard : BannerSize::Adaptive;
  bannerView = MobileAds::Get().CreateBanner(TrimmedId(bannerAdUnitId), size, BannerEdge());
  const AppFacts& facts = App::Current().facts;
  const bool hasInsets = facts.topInset + facts.bottomInset != 0;
  if (size == BannerSize::Adaptive && !IsBannerOnTop() && hasInsets)
    SetAdCustomPosition(bannerView, BannerPos::None, {0, 0});
  // The handlers are attached before Load is called, so no answer can slip past them.
  bannerView->onLoaded.Subscribe(this, &AdmobHelper::OnBannerAdLoaded);
  bannerView->onLoadFailed.Subscribe(this, &AdmobHelper::OnBannerAdLoadFailed);
  bannerView->onPaid.Subscribe(this, [this](const AdValue& value) {
    SetStatusBanner(AdEvent::ShowSuccess);
    AdsManager::LogImpressionData(NETWORK, value);
    // A paid impression sends the next load back to the first unit of the list.
    adBannerAdUnitIdIndex = 0;
  });
  SetStatusBanner(AdEvent::LoadRequest);
  AdRequest request;
  if (useCollapsible) request.extras["collapsible"] = "bottom";
  bannerView->Load(request);
}

// The banner may have been hidden or asked for while it loaded, so the manager's current wish
// decides what happens to it now.
void AdmobHelper::OnBannerAdLoaded() {
  AdsBase::OnBannerAdLoaded();
  *AdsManager::IsShowBannerRequest ? BannerShow() : BannerHide();
}

void AdmobHelper::OnBannerAdLoadFailed(const std::any& obj) {
  // The pointer form of any_cast gives null for an empty or different content. The log line is
  // then left out, but the retry is still scheduled.
  if (const auto* error = std::any_cast<AdError>(&obj)) {
    LogError(fmt::format("OnBannerAdLoadFailed Error: {} {}/{} bannerAdUnitIdIndex: {} bannerAdUnitId: {}",
                         error->message, bannerReloadCount, bannerReloadMax, adBannerAdUnitIdIndex, bannerAdUnitId));
  }
  SetStatusBanner(AdEvent::LoadNotAvaiable);
  // The retry takes the next unit: with two units, a failure at index 1 makes it 2, which
  // RotateUnitId wraps to 0.
  ++adBannerAdUnitIdIndex;
  ScheduleRetry(bannerReloadCount, bannerReloadMax, RETRY_STEP, [this] { BannerLoad(); });
}

void AdmobHelper::BannerShow() {
  LogDebug("BannerShow " + bannerAdUnitId + BannerPositionText());
  // Without a view this begins a load instead. OnBannerAdLoaded comes back here once the banner
  // has arrived, if it is still wanted.
  if (!bannerView) return BannerInit();
  SetStatusBanner(AdEvent::ShowRequest);
  bannerView->Show();
  SetStatusBanner(AdEvent::Show);
}

void AdmobHelper::BannerHide() {
  LogDebug("BannerHide " + bannerAdUnitId + BannerPositionText());
  if (bannerView) bannerView->Hide();
}

// An exception from Destroy is logged and goes no further, so BannerLoad can carry on and replace
// the view.
void AdmobHelper::BannerDestroy() try {
  if (bannerView) bannerView->Destroy();
  bannerView = nullptr;
} catch (const std::exception& error) {
  AdsManager::LogException(error);
}

void AdmobHelper::InitMrec(std::vector<std::string> mrecUnitIds) { mRec->InitAd(std::move(mrecUnitIds)); }

void AdmobHelper::LoadMrec() {
  if (UMP::CanRequestAds()) StartRoutine(mRec->IELoadAd({}, "", "default", "default", AdmobMrec::LOAD_TIME_OUT));
}

void AdmobHelper::MrecShow(BannerPos position, Int2 offsetPosition, std::string placementName, std::string itemName) {
  if (!mRec || !isInit || !UMP::CanRequestAds()) return;
  // A loaded ad is shown at once. Otherwise the unit ids are set first and the wanted position
  // goes along with the load.
  if (mRec->isCanShowAd()) return mRec->ShowAd(position, offsetPosition);
  mRec->InitAd(AdsManager::SettingsAds().AdmobIds().mrecIds);
  StartRoutine(mRec->IELoadAd({}, position, offsetPosition, "", std::move(placementName), std::move(itemName),
                              AdmobMrec::LOAD_TIME_OUT));
}

void AdmobHelper::MrecHide() {
  if (mRec) mRec->HideAd();
}

}  // namespace sky
