/*
 * Registers two launch scenes built by one template, which differ only in the splash component
 * they use. The builder creates the services first, then a canvas with the title art, splash,
 * opening ads and launch panel, and hands the splash its update panel. When the splash reports
 * that it has finished, the canvas stops taking taps and fades out.
 */
#include "content/scenes/LaunchScenes.h"

#include "ads/AdmobInterstitial.h"
#include "ads/AdmobMrec.h"
#include "ads/AudioAdManager.h"
#include "content/LastingData.h"
#include "content/screens/AdScreens.h"
#include "content/screens/LaunchPanels.h"
#include "content/screens/ServiceScreens.h"
#include "content/screens/TitleArt.h"
#include "framework/KeptAcrossLoads.h"
#include "platform/core/Scenes.h"
#include "platform/tween/WidgetTweens.h"
#include "startup/AdsSplash.h"
#include "startup/AdsSplashController.h"
#include "startup/AppsFlyerHelper.h"
#include "startup/FirebaseManager.h"
#include "startup/InAppUpdate.h"
#include "startup/UMP.h"

namespace sky {
namespace {

constexpr float FADE_SECONDS = 0.3f;

void BuildServices(GameObject& root) {
  AddDataManager(root.CreateChild("DataManager"));
  root.CreateChild("FirebaseManager").Add<FirebaseManager>();
  BuildAdsManager(root);

  GameObject& services = root.CreateChild("LaunchServices");
  services.Add<KeptAcrossLoads>();
  services.Add<UMP>();
  services.Add<AppsFlyerHelper>();
  services.Add<ATTHelper>();

  root.CreateChild("AudioAdManager").Add<AudioAdManager>().androidIds = {
      .APP_KEY = "local-audio-ads",
      .BANNER_PLACEMENT_ID = "audio_banner",
      .BANNER_REWARDED_PLACEMENT_ID = "audio_banner_rewarded",
      .ICON_PLACEMENT_ID = "audio_icon",
      .ICON_REWARDED_PLACEMENT_ID = "audio_icon_rewarded",
  };
}

// A Splash type needs an inAppUpdate member and an onFinished event, and BuildLaunchPanel must
// accept it.
template <class Splash>
void BuildLaunchScene(GameObject& root) {
  BuildServices(root);

  Widget& canvas = ScreenCanvas(root, "Splash", SPLASH_SORT_ORDER);
  BuildTitleArt(canvas);
  auto& splash = canvas.Add<Splash>();
  canvas.Add<AdmobInterstitial>().adType = AdType::InterOpen;
  auto& mrec = canvas.Add<AdmobMrec>();
  mrec.adType = AdType::MrecOpen;
  mrec.adPosition = BannerPos::Center;
  mrec.adPositionOffset = {-300, 0};
  BuildLaunchPanel(canvas, splash);
  splash.inAppUpdate = BuildUpdatePanel(root);

  auto& group = canvas.Add<CanvasGroup>();
  // Taps are cut at once, because the canvas still covers the screen for the 0.3 seconds of the
  // fade. The fade is unscaled, so a changed or stopped game clock does not hold it up.
  splash.onFinished.Subscribe(&group, [&group] {
    group.takesTaps = false;
    Tweens::Fade(group, 0, FADE_SECONDS).SetUnscaled();
  });
}

void RegisterLaunchScene(std::string_view name, Builder build) {
  // The names are compared by content. With FIRST_SCENE set to "Launch", that scene gets index 0
  // and "LaunchAgeGate" gets none; changing FIRST_SCENE alone swaps them.
  Scenes::Register(std::string(name), std::move(build), name == FIRST_SCENE ? 0 : Scenes::NO_BUILD_INDEX);
}

}  // namespace

void RegisterLaunchScenes() {
  RegisterServiceScreens();
  RegisterLaunchScene(LAUNCH_SCENE, BuildLaunchScene<AdsSplashController>);
  RegisterLaunchScene(AGE_GATE_LAUNCH_SCENE, BuildLaunchScene<AdsSplash>);
}

}  // namespace sky
