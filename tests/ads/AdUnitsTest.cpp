/*
 * Drives the AdMob units and the AdsManager calls above them against a local ad service, so that a
 * test can choose how a load is answered and then look at the requests, the answers and the
 * screen. Tests change the settings first, then start the layer with StartAdLayer or spawn a
 * single unit, and let time pass with RunFor or RunFrames. Callbacks gather in the fixture's
 * `heard`, which keeps the order of answers, while BoundsOf tells whether and where a card is
 * visible.
 */
#include "ads/AdmobAppOpen.h"
#include "ads/AdmobInterstitial.h"
#include "ads/AdmobMrecInter.h"
#include "ads/AdsManagerUI.h"
#include "ads/AdsTest.h"
#include "content/screens/AdScreens.h"
#include "content/screens/kit/Kit.h"
#include "framework/UIAnim.h"
#include "platform/core/Scenes.h"
#include "platform/widgets/Canvas.h"

namespace sky {
namespace {

using testing::ElementsAre;
using AdUnits = AdsTest;

/// In pixels; nothing while the ad is not on the screen.
std::optional<Rect> BoundsOf(std::string_view name) {
  const GameObject* ad = Scenes::FindObject(name);
  return ad ? std::optional(ad->Require<LocalBannerCard>().frame->ScreenBounds()) : std::nullopt;
}

TEST_F(AdUnits, TheBannerSitsOnItsEdgeAndTheBannerAreaKeepsClearOfIt) {
  for (const BannerPos position : {BannerPos::BottomCenter, BannerPos::TopCenter}) {
    Restart();
    Settings().useBanner = AdMediation::ADMOB;
    Settings().bannerPosition = position;
    Admob().useCollapsible = true;
    Instantiate({"Root", [](GameObject& root) { BuildBannerArea(ScreenCanvas(root, "UIManager"), "AdsBannerArea"); }});
    StartAdLayer(*this);

    const Rect banner = BoundsOf("BannerAd").value();
    const Rect area = RectOf(*Scenes::FindObject("AdsBannerArea")).ScreenBounds();
    EXPECT_NEAR(banner.size.x, 1280, 1);
    // Screen positions count upwards from the bottom, and the banner and the area share the 720
    // pixels of height without a gap or an overlap. With the banner on top the area starts at 0
    // and the banner ends at 720; at the bottom it is the other way round.
    EXPECT_NEAR(banner.size.y + area.size.y, 720, 1);
    EXPECT_NEAR((position == BannerPos::TopCenter ? area : banner).position.y, 0, 1);
    EXPECT_NEAR((position == BannerPos::TopCenter ? banner : area).Max().y, 720, 1);
    EXPECT_EQ(Admob().StatusBanner(), ShowSuccess);
    EXPECT_EQ(AdsManager::TotalSuccess(), 0);
    const auto request = std::ranges::find(AdService().requests, AdFormat::Banner, &LocalMobileAds::Request::format);
    EXPECT_EQ(request->details.extras.at("collapsible"), "bottom");

    AdsManager::HideBanner();
    EXPECT_FALSE(BoundsOf("BannerAd"));
    AdsManager::ShowBanner();
    EXPECT_TRUE(BoundsOf("BannerAd"));
    // Showing after hiding brings back the banner that is already loaded, so the count of requests
    // stays at one.
    EXPECT_EQ(AdService().RequestedIds(AdFormat::Banner).size(), 1u);
  }
}

TEST_F(AdUnits, AViewIsPlacedWithinTheSafeAreaUnlessItAsksForTheVeryBottom) {
  struct View : BannerView {
    Int2 position;
    void Load(const AdRequest&) override {}
    void Show() override {}
    void Hide() override {}
    void Destroy() override {}
    void SetPosition(BannerAnchor) override {}
    void SetPosition(Int2 value) override { position = value; }
    Vec2 SizeInPixels() const override { return {960, 150}; }
  };
  app->facts.screenSize = {1080, 2340};
  app->facts.topInset = app->facts.bottomInset = 48;
  RunFrames(2);
  AdmobHelper::DeviceScale = 3;
  AdmobHelper::DeviceSafeWidth = 360;

  using enum BannerPos;
  // Pixels are divided by the scale of 3: the view is 320x50 and the safe area 360 wide and (2340
  // - 48 - 48) / 3 = 748 high. BottomCenter gives x = (360 - 320) / 2 + 1 = 21 and y = 748 - 50 -
  // 2 = 696, as a positive y offset moves the view up. None ignores the offset and adds the bottom
  // inset of 16, so y = 748 + 16 - 50 = 714.
  const std::pair<BannerPos, Int2> cases[] = {{BottomCenter, {21, 696}}, {BannerPos::None, {20, 714}},
                                              {Center, {21, 347}},       {RightCenter, {41, 347}},
                                              {LeftCenter, {1, 347}},    {TopCenter, {21, -2}}};
  for (const auto& [position, expected] : cases) {
    const auto view = std::make_shared<View>();
    AdmobHelper::SetAdCustomPosition(view, position, {1, 2});
    RunFrames();
    EXPECT_EQ(view->position, expected) << EnumName(position);
  }
}

TEST_F(AdUnits, TheTestSwitchLoadsTestUnitsEvenWithoutIds) {
  Settings().ADMOB_Android = {};
  Settings().useBanner = AdMediation::ADMOB;
  AdsManager::TriggerEvent("AdUseTest", true);
  StartAdLayer(*this);
  for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) {
    EXPECT_THAT(AdService().RequestedIds(format), ElementsAre(AdService().TestUnitId(format)));
  }
}

TEST_F(AdUnits, TheBannerGetsThreeRetriesInARun) {
  Settings().useBanner = AdMediation::ADMOB;
  Settings().ADMOB_Android.bannerIds = {" a ", "b"};
  AdService().Loads(AdFormat::Banner).answer = Answer::NoAd;
  AdsManager::Init(true);
  RunFor(60);
  // The ids lose their spaces and are taken in turn, starting over after the last. One first
  // request and three retries make four, and the rest of the 60 seconds adds none.
  EXPECT_THAT(AdService().RequestedIds(AdFormat::Banner), ElementsAre("a", "b", "a", "b"));
  EXPECT_FALSE(BoundsOf("BannerAd"));
}

TEST_F(AdUnits, TheMrecKeepsItsSizeAndPlaceInUIUnitsAtEveryAspectRatio) {
  StartAdLayer(*this);
  for (const Int2& screen : {Int2(1280, 720), Int2(1024, 768), Int2(2520, 1080)}) {
    app->facts.screenSize = screen;
    RunFrames();
    AdsManager::ShowMrec(BannerPos::RightCenter, {-10, 50});
    RunFrames(6);
    const Rect mrec = BoundsOf("MrecAd").value();
    const float scale = std::min(screen.x / 1920.0f, screen.y / 1080.0f);
    // Dividing by the scale undoes the fit to a 1920x1080 reference, in which the offset of {-10,
    // 50} and a 300x250 ad both grow by 1.6: 480x400 in size, 16 from the right edge and 80 above
    // the centre.
    EXPECT_NEAR(mrec.size.x / scale, 480, 1);
    EXPECT_NEAR(mrec.size.y / scale, 400, 1);
    EXPECT_NEAR((screen.x - mrec.Max().x) / scale, 16, 2);
    EXPECT_NEAR((mrec.Center().y - screen.y / 2) / scale, 80, 2);
  }
}

TEST_F(AdUnits, AnMrecHiddenWhileItLoadsStaysHiddenAndAGuardedPanelHidesIt) {
  StartAdLayer(*this);
  AdsManager::ShowMrec(BannerPos::Center, {});
  AdsManager::HideMrec();
  // The load gets time to finish, since its late arrival is what could bring the hidden ad back.
  RunFor(1);
  EXPECT_FALSE(BoundsOf("MrecAd"));
  AdsManager::ShowMrec(BannerPos::Center, {});
  EXPECT_TRUE(BoundsOf("MrecAd"));

  const auto build = [](GameObject& root) {
    Screen(ScreenCanvas(root, "Canvas"), "panel").Add<AdsManagerMrecHelper>();
  };
  UIAnim& panel = *Instantiate({"Root", build}).GetInChildren<UIAnim>(true);
  RunFrames();
  panel.Show();
  RunFor(0.5f);
  EXPECT_FALSE(BoundsOf("MrecAd"));
}

TEST_F(AdUnits, AFailingMrecTriesEachIdAtOnceAndAnswersEachTime) {
  AdService().AnswerAllLoads(Answer::NoAd);
  auto& mrec = Spawn<AdmobMrec>();
  mrec.InitAd({"1", "2", "3"});
  mrec.StartRoutine(
      mrec.IELoadAd([this](BannerView*, AdEvent event) { heard.events.push_back(event); }, "", "", "", 5));
  RunFor(6);
  EXPECT_THAT(AdService().RequestedIds(AdFormat::Banner), ElementsAre("1", "2", "3", "1"));
  EXPECT_EQ(heard.events, std::vector(4, LoadNotAvaiable));
  EXPECT_EQ(mrec.mrecReloadCount, 0);
}

TEST_F(AdUnits, AnMrecOverlayClosedBeforeItsCountDownIsNoSuccess) {
  auto& overlay = Spawn<AdmobMrecInter>([](AdmobMrecInter& unit) {
    Widget& content = Group(ScreenCanvas(unit.GetObject(), "Canvas"), "content");
    unit.content = content.Add<CanvasGroup>();
    unit.timeEnableCloseStatus = Label(content, "status", "");
    unit.closeButton = CloseButton(content, "closeButton");
    unit.InitAd({"1"});
  });
  RunFrames();
  for (const float seconds : {1.0f, 4.0f}) {
    overlay.CheckToShow(heard.Callback(), "", "", 3);
    RunFor(seconds);
    // The count down takes 3 seconds: after 1 second the button is still hidden and closing
    // answers Close, after 4 seconds it is there and closing answers ShowSuccess. The game stands
    // still until the overlay is closed.
    EXPECT_EQ(overlay.closeButton->GetObject().IsActive(), seconds > 3);
    EXPECT_FALSE(IsGameRunning());
    overlay.Close();
    RunFor(0.3f);
    EXPECT_TRUE(IsGameRunning());
  }
  EXPECT_THAT(heard.events, ElementsAre(Close, ShowSuccess));
}

TEST_F(AdUnits, AnInterstitialThatLoadsAfterItsTimeOutCanStillBeShown) {
  AdService().Loads(AdFormat::Interstitial) = {Answer::Late, 2};
  auto& unit = Spawn<AdmobInterstitial>();
  unit.StartRoutine(unit.LoadAd(heard.Callback(), "", "", "", 1, true));
  unit.StartRoutine(unit.ShowAd(heard.Callback(), "", "", 0, false));
  unit.StartRoutine(unit.LoadAd(heard.Callback(), "id", "", "", 1, true));
  RunFor(3);
  // The service answers after 2 seconds but the last load waits only 1, so it reports LoadTimeOut.
  // The ad that arrives later is kept, which lets the next ShowAd succeed without another load.
  EXPECT_THAT(heard.Take(), ElementsAre(LoadNotAvaiable, ShowNotAvailable, LoadTimeOut));

  const TaskHandle show = unit.StartRoutine(unit.ShowAd(heard.Callback(), "", "", 0, false));
  RunFor(1);
  EXPECT_FALSE(IsGameRunning());
  RunFor(2.5f);
  EXPECT_FALSE(show.IsPending());
  EXPECT_THAT(heard.Take(), ElementsAre(ShowSuccess, Close));
  EXPECT_TRUE(IsGameRunning());
}

TEST_F(AdUnits, TheAppOpenWaitEndsWhenTheTimeEqualsTheTimeOut) {
  AdService().Loads(AdFormat::AppOpen).answer = Answer::Never;
  Admob().StartRoutine(Admob().DOShowAppOpen(heard.Callback(), "app_open", "default", 0));
  RunFrames(3);
  EXPECT_THAT(heard.events, ElementsAre(LoadTimeOut));
}

TEST_F(AdUnits, TheOpenAdHidesTheMrecMeanwhileAndFallsBackToAnInterstitial) {
  for (const Answer answer : {Answer::AtOnce, Answer::NoAd}) {
    Restart();
    StartAdLayer(*this);
    Config().adUseOpenBackup = true;
    AdService().Loads(AdFormat::AppOpen).answer = answer;
    AdsManager::ShowMrec(BannerPos::Center, {});
    RunFrames(6);

    Admob().StartRoutine(AdsManager::IEShowAdOpen());
    RunFor(1);
    EXPECT_EQ(AdService().OnScreen(), answer == Answer::AtOnce ? AdFormat::AppOpen : AdFormat::Interstitial);
    // An app open ad takes the MREC off the screen, whereas the interstitial used as a backup
    // leaves it there. Either way one show is counted and the MREC is visible at the end.
    EXPECT_EQ(BoundsOf("MrecAd").has_value(), answer == Answer::NoAd);
    RunFor(8);
    EXPECT_EQ(AdsManager::TotalInterSuccess(), 1);
    EXPECT_TRUE(BoundsOf("MrecAd"));
    EXPECT_TRUE(IsGameRunning());
  }
}

}  // namespace
}  // namespace sky
