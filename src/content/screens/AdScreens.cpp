/*
 * Registers what the ads need by name and builds the ad manager, its toast and the area that
 * screens share with a banner. FillAdsManager is the filler of both the registered template and
 * the object made by BuildAdsManager, so the two have the same adapters and toast. BuildAdsManager
 * then adds one more helper that the template must not have.
 */
#include "content/screens/AdScreens.h"

#include "ads/AdmobAppOpen.h"
#include "ads/AdmobHelper.h"
#include "ads/AdmobMrec.h"
#include "ads/AdsBannerArea.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/AdsToast.h"
#include "ads/AdvertyHelper.h"
#include "ads/IronHelper.h"
#include "ads/MaxHelper.h"
#include "content/screens/PlaceholderAds.h"
#include "content/screens/kit/Kit.h"
#include "platform/core/Assets.h"
#include "platform/storage/JsonEntry.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Layout.h"

namespace sky {
namespace {

constexpr int TOAST_SORT_ORDER = 900;  // over the splash and the loading screen
// Used twice, as the name under which RegisterAds registers the sprite and as the name that the
// toast is given to load. The two must stay the same.
constexpr const char* LOADING_PICTURE = "AdsToast/Wheel";
/// Makes the strip as high as the stand-in's banner on a canvas 1080 units high.
constexpr float BANNER_STRIP_RATIO = 11.2f;

AdsToast& BuildToast(GameObject& parent) {
  Widget& canvas = ScreenCanvas(parent, "adsToast", TOAST_SORT_ORDER);
  auto& toast = canvas.Add<AdsToast>();
  Widget& card = Card(canvas, "content", At(Anchor::BOTTOM, {0, 36}, Vec2(1160, 132)));
  // The toast lies over nearly everything, so it must let taps through to the screen below.
  card.Add<CanvasGroup>().takesTaps = false;
  toast.content = card;
  toast.message = Label(card, "message", "", Across(Anchor::TOP, -16, 62, 128), 38);
  toast.loadingSlider = ProgressBar(card, "loadingSlider", Across(Anchor::BOTTOM, 20, 28, 128), Theme::TEAL);

  Widget& holder = Group(card, "loadingObject", CenteredAt(Anchor::LEFT, {68, 0}, Vec2(88)));
  toast.loadingObject = holder;
  toast.loadingImage = Picture(holder, "loadingImage", Icon::Wheel, Sized(88, 88));
  toast.aspectRatioFitter = toast.loadingImage->GetObject().Add<AspectRatioFitter>();
  toast.loadingSpriteInReoucesFolder = {LOADING_PICTURE};
  // Called by hand once the picture, its fitter and the sprite name are set. A field assigned
  // after this line would not be seen by this call.
  toast.OnValidate();
  auto& spin = holder.Add<TweenAnimation>();
  spin.kind = TweenAnimation::Kind::LocalRotateBy;
  // One full turn, relative to the present angle, every 1.4 seconds. Linear easing lets one loop
  // run into the next without a pause.
  spin.endValue = {0, 0, -360};
  spin.duration = 1.4f;
  spin.ease = Ease::Linear;
  spin.loops = LOOP_FOREVER;
  // Keeps the wheel turning while game time is slowed or stopped.
  spin.isUnscaled = true;
  return toast;
}

void FillAdsManager(GameObject& object) {
  auto& manager = object.Add<AdsManager>();
  manager.iron = object.Add<IronHelper>();
  manager.max = object.Add<MaxHelper>();
  manager.admob = object.Add<AdmobHelper>();
  // Needs the admob adapter from the line above. The MREC and the app-open ad get child objects of
  // their own, while the three adapters share the manager's object.
  manager.admob->mRec = object.CreateChild("mRec").Add<AdmobMrec>();
  manager.admob->appOpen = object.CreateChild("appOpen").Add<AdmobAppOpen>();
  manager.adsToast = BuildToast(object);
}

}  // namespace

void RegisterAds() {
  Assets<AdsSettings>::Register(AdsSettings::ASSET_NAME, [] {
    return std::make_shared<AdsSettings>(AdsSettings::FromJson(JsonEntry::LoadAsset(AdsSettings::ASSET_FILE)));
  });
  Assets<Template>::Register(AdsManager::TEMPLATE_NAME, Template{AdsManager::TEMPLATE_NAME, FillAdsManager});
  Assets<Sprite>::Register(LOADING_PICTURE, [] { return IconSprite(Icon::Wheel); });
  RegisterPlaceholderAds();
}

AdsManager& BuildAdsManager(GameObject& parent) {
  // Makes the template from the same name and filler again, so this call does not look up the one
  // that RegisterAds stores.
  GameObject& object = Instantiate({AdsManager::TEMPLATE_NAME, FillAdsManager}, &parent);
  // Not part of the template: with it the start-up waits for the save, which only the launch loads.
  object.Add<AdvertyHelper>();
  return object.Require<AdsManager>();
}

GameObject& BuildBannerArea(GameObject& parent, std::string name) {
  // Off until the ad manager finds that banners are in use.
  Widget& strip = Group(parent, "AdsBannerObj", At(Anchor::BOTTOM));
  strip.SetActive(false);
  auto& placeholder = strip.Add<AdsBannerObj>();
  placeholder.parent = RectOf(parent);
  placeholder.defaultAspectRatio = BANNER_STRIP_RATIO;

  // A sibling of the strip and not its child, so the screens inside stay when the strip is
  // switched off.
  Widget& area = Group(parent, std::move(name));
  area.Add<AdsBannerArea>();
  return area;
}

}  // namespace sky
