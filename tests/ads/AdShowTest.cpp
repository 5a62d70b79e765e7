/*
 * Checks what happens around an ad: the answers its caller hears, whether the game stops and runs
 * again, and what is requested and reported. The tests drive a simulated ad service, which can
 * expire ads, delay or refuse loads and fail to show. Most start the ad layer, ask for an ad, let
 * frames or seconds pass, then watch or skip it. Answers gather in `heard`, and `Take` empties it.
 * `Restart` gives each case of a table a fresh start.
 */
#include "ads/AdsTest.h"
#include "ads/AdsToast.h"
#include "framework/GameStateManager.h"
#include "platform/core/Input.h"
#include "platform/core/Scenes.h"
#include "platform/services/LocalAttribution.h"
#include "platform/services/LocalConsent.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WidgetQuery.h"

namespace sky {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using AdShow = AdsTest;

// Each case asks twice. The first request meets the ending under test; the second must succeed,
// which shows that no ending leaves the game stopped or the ad layer busy.
TEST_F(AdShow, AfterEveryEndingTheGameRunsAndTheNextRequestIsServed) {
  enum Ending { WATCHED, CLOSED_EARLY, FAILS_TO_SHOW, EXPIRES_IN_THE_WAIT, NOTHING_LOADED };
  const struct {
    AdType type;
    Ending ending;
    // In the order heard. A rewarded ad closed early ends in a second `Show` and no success, while
    // an interstitial closed early still counts as one. The rewarded interstitial gives a single
    // answer.
    std::vector<AdEvent> answers;
  } cases[] = {
      {AdType::Reward, WATCHED, {Show, ShowSuccess}},
      {AdType::Reward, CLOSED_EARLY, {Show, Show}},
      {AdType::Reward, FAILS_TO_SHOW, {Show, ShowFailed}},
      {AdType::Reward, EXPIRES_IN_THE_WAIT, {Show, ShowNotAvailable}},
      {AdType::Reward, NOTHING_LOADED, {ShowNotAvailable}},
      {AdType::Inter, WATCHED, {Show, ShowSuccess}},
      {AdType::Inter, CLOSED_EARLY, {Show, ShowSuccess}},
      {AdType::Inter, FAILS_TO_SHOW, {Show, ShowFailed}},
      {AdType::Inter, EXPIRES_IN_THE_WAIT, {Show, LoadNotAvaiable}},
      {AdType::Inter, NOTHING_LOADED, {LoadNotAvaiable}},
      {AdType::RewardInter, WATCHED, {ShowSuccess}},
      {AdType::RewardInter, CLOSED_EARLY, {Close}},
      {AdType::RewardInter, FAILS_TO_SHOW, {ShowFailed}},
      {AdType::RewardInter, EXPIRES_IN_THE_WAIT, {ShowNotAvailable}},
  };
  for (const auto& [type, ending, answers] : cases) {
    SCOPED_TRACE(EnumName(type) + " " + std::to_string(ending));
    Restart();
    StartAdLayer(*this);
    if (type == AdType::RewardInter) {
      // Expiring comes before the set-up, or it would take the new ad too. The frames after it
      // give the load time to arrive.
      AdService().ExpireAds();
      Admob().RewardInterInit();
      RunFrames(3);
    }

    AdService().failsToShow = ending == FAILS_TO_SHOW;
    // Expired before the request, so there is nothing to show from the start. Two lines below, the
    // same call comes after the request and hits the wait before the ad appears.
    if (ending == NOTHING_LOADED) AdService().ExpireAds();
    Ask(type);
    if (ending == EXPIRES_IN_THE_WAIT) AdService().ExpireAds();
    if (ending == WATCHED) {
      // Long enough for the wait to be over and the ad to be up, when time and sound have to stand
      // still.
      RunFor(2);
      EXPECT_EQ(Time::Scale(), 0);
      EXPECT_TRUE(AudioListener::IsPaused());
    }
    ending == CLOSED_EARLY ? SkipAd(*this) : WatchAd(*this);
    EXPECT_EQ(heard.Take(), answers);
    EXPECT_TRUE(IsGameRunning());

    AdService().failsToShow = false;
    Ask(type);
    WatchAd(*this);
    // Counts successes instead of comparing the list, because the formats differ in what they
    // answer before one.
    EXPECT_EQ(std::ranges::count(heard.events, ShowSuccess), 1);
    EXPECT_TRUE(IsGameRunning());
  }
}

// The second request comes at once, during the wait, and the third when a second has passed. Both
// are turned down with `ShowNotTime`, and the first still gets its one success.
TEST_F(AdShow, ADoubleTapShowsOneAdAndPaysOnce) {
  StartAdLayer(*this);
  Ask(AdType::Reward);
  Ask(AdType::Reward);
  RunFor(1);
  Ask(AdType::Reward);
  WatchAd(*this);
  EXPECT_THAT(heard.events, ElementsAre(Show, ShowNotTime, ShowNotTime, ShowSuccess));
  // The requests turned down are not reported as requests.
  EXPECT_EQ(Sent().Count("ad_reward_showrequest"), 1);
}

TEST_F(AdShow, ARequestThatCausesNoStatusDoesNotBlockLaterOnes) {
  Ask(AdType::Reward);  // before the format is set up
  EXPECT_FALSE(AdsManager::IsAdShowing());
  RunFor(2);
  EXPECT_THAT(heard.Take(), IsEmpty());

  Restart();
  // Without ids no rewarded ad can be loaded, so each request has to end in `ShowNotAvailable`.
  Settings().ADMOB_Android.rewardIds.clear();
  AdsManager::Init(true);
  RunFor(2);
  for (int i = 0; i < 3; ++i) {
    Ask(AdType::Reward);  // from the second on, the status does not change
    RunFrames(2);
  }
  EXPECT_THAT(heard.Take(), ElementsAre(ShowNotAvailable, ShowNotAvailable, ShowNotAvailable));
  // The failed requests must not leave the layer believing that an ad is still under way.
  EXPECT_TRUE(AdsManager::IsTimeToShowAds());
}

TEST_F(AdShow, APausedGameGetsItsAdAndStaysPaused) {
  Spawn<GameStateManager>();
  StartAdLayer(*this);
  GameStateManager::Pause();
  // The game's own pause holds the time at 0, so the ad has to give back 0 and not 1.
  Time::SetScale(0);
  // The load that follows the ad fails too, which must not set the game running either.
  AdService().AnswerAllLoads(Answer::NoAd);

  Ask(AdType::Reward);
  WatchAd(*this);
  RunFor(2);
  EXPECT_THAT(heard.events, ElementsAre(Show, ShowSuccess));
  EXPECT_EQ(Admob().StatusReward(), LoadNotAvaiable);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(AudioListener::IsPaused());
  EXPECT_FALSE(AdsToast::instance->content->IsActive());
}

TEST_F(AdShow, LoadsThatEndDuringAnAdNeitherResumeTheGameNorCostTheReward) {
  StartAdLayer(*this);
  AdService().ExpireAds();
  // This load answers after 1.5 seconds, which will be in the middle of the ad shown below.
  AdService().Loads(AdFormat::Rewarded) = {Answer::Late, 1.5f};
  Ask(AdType::Reward);
  // Back to the default answer, so that the next load arrives within a few frames.
  AdService().Loads(AdFormat::Rewarded) = {};
  RunFrames(2);
  Ask(AdType::Reward);  // a second load, which overtakes the first
  RunFrames(3);
  // Drops the answers to the two requests that only served to start loads.
  heard = {};

  Ask(AdType::Reward);
  RunFor(1);
  AdService().Loads(AdFormat::Interstitial) = {Answer::NoAd};
  Admob().InterLoad();
  // Some two seconds have now passed since the late load began, so its answer has come during the
  // ad, as has the refusal of the interstitial.
  RunFor(1);
  EXPECT_EQ(Admob().StatusInter(), LoadNotAvaiable);
  EXPECT_TRUE(AdsManager::IsAdShowing());
  EXPECT_EQ(Time::Scale(), 0);
  WatchAd(*this);
  EXPECT_THAT(heard.events, ElementsAre(Show, ShowSuccess));
}

TEST_F(AdShow, AnAdThatMeetsAnotherFailsWithoutResumingTheGameBehindIt) {
  StartAdLayer(*this);
  AdsManager::ShowInterstitial({}, "", "", true);
  // A head start, so that the interstitial is up when the rewarded ad's own wait ends.
  RunFor(0.2f);
  Ask(AdType::Reward);
  RunFor(1);
  EXPECT_THAT(heard.Take(), testing::ElementsAre(Show, ShowFailed));
  EXPECT_EQ(AdService().OnScreen(), AdFormat::Interstitial);
  // The failed ad must not restart the time that the interstitial on screen has stopped.
  EXPECT_EQ(Time::Scale(), 0);
  WatchAd(*this);
  EXPECT_TRUE(IsGameRunning());
}

// The wait grows with each retry: a step of 5 gives 5, 10 and 15 seconds, a step of 15 gives 15,
// 30 and 45.
TEST_F(AdShow, FailedLoadsAreRetriedThreeTimesOnTheNextIds) {
  const struct {
    AdFormat format;
    void (AdmobHelper::*setUp)();
    float step;
  } cases[] = {{AdFormat::Rewarded, &AdmobHelper::RewardInit, 5},
               {AdFormat::Interstitial, &AdmobHelper::InterInit, 5},
               {AdFormat::RewardedInterstitial, &AdmobHelper::RewardInterInit, 15}};
  for (const auto& [format, setUp, step] : cases) {
    Restart();
    AdUnitId& ids = Settings().ADMOB_Android;
    ids.rewardIds = ids.interIds = ids.rewardInterIds = {"a", "b", "c"};
    AdService().AnswerAllLoads(Answer::NoAd);
    (Admob().*setUp)();
    for (size_t retry = 1; retry <= 3; ++retry) {
      const double start = Time::Now();
      // The set-up makes the first request itself, so the count passes `retry` when that retry is
      // sent. The limit of 60 seconds lies above the longest wait, 45.
      ASSERT_TRUE(RunUntil([&] { return AdService().requests.size() > retry; }, 60));
      EXPECT_NEAR(Time::Now() - start, step * retry, 0.1);
    }
    // A fourth retry would be due after four steps, so five are enough to show that there is none.
    RunFor(step * 5);
    // One request and three retries over three ids: the last one wraps round to the first id.
    EXPECT_THAT(AdService().RequestedIds(format), ElementsAre("a", "b", "c", "a"));
  }
}

TEST_F(AdShow, AHeldAdThatCannotBeDestroyedIsDroppedAndOnlyTheRewardedInterstitialGivesUpItsLoad) {
  StartAdLayer(*this);
  Admob().RewardInterInit();
  ASSERT_TRUE(RunUntil([] { return Admob().RewardInterIsReady(); }));
  AdService().ExpireAds();
  AdService().failsToDestroy = true;

  const struct {
    AdFormat format;
    void (AdmobHelper::*load)();
    // How many new requests the load makes although the ad it holds cannot be destroyed.
    size_t requests;
  } cases[] = {{AdFormat::Rewarded, &AdmobHelper::RewardLoad, 1},
               {AdFormat::Interstitial, &AdmobHelper::InterLoad, 1},
               {AdFormat::RewardedInterstitial, &AdmobHelper::RewardInterLoad, 0}};
  for (const auto& [format, load, requests] : cases) {
    // Earlier loads have left requests too, so only the growth is compared.
    const size_t before = AdService().RequestedIds(format).size();
    (Admob().*load)();
    EXPECT_EQ(AdService().RequestedIds(format).size(), before + requests) << EnumName(format);
  }
  // One line for each format, including the one that gives up.
  EXPECT_EQ(Logged("The ad could not be destroyed."), 3);
  EXPECT_TRUE(RunUntil([] { return AdsManager::RewardIsReady() && AdsManager::InterIsReady(); }, 1));
}

TEST_F(AdShow, WithoutConsentNothingIsRequestedAndThePlayerIsAskedAgain) {
  Restart(false);
  auto& consent = StandIn<LocalConsent>();
  // The rewarded ad comes twice, so the form has to open again after a refusal for the same format
  // too.
  for (const AdType type : {AdType::Inter, AdType::Reward, AdType::Reward}) {
    Ask(type);
    AdsManager::ShowMrec(BannerPos::Center, {});
    ASSERT_TRUE(RunUntil([&] { return consent.IsFormOpen(); }));
    consent.Decide(false);
    RunFor(2);
  }
  // Covers the banner asked for in each round as well as the ads.
  EXPECT_THAT(AdService().requests, IsEmpty());

  Ask(AdType::Reward);
  ASSERT_TRUE(RunUntil([&] { return consent.IsFormOpen(); }));
  consent.Decide(true);
  // Consent is enough for the ad to load; no further request is made here.
  EXPECT_TRUE(RunUntil(AdsManager::RewardIsReady));
}

// The button answers both a tap and the Escape key, so one try gives two clicks when nothing
// covers it and none while the card is up.
TEST_F(AdShow, TheCardTakesEveryTapAndKeyUntilItIsClosed) {
  int clicks = 0;
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.Add<Canvas>();
  auto& button = CreateWidget(canvas, "button").Add<Button>();
  button.keys = {Key::Escape};
  button.onClick.Subscribe([&] { ++clicks; });
  // Press and release get frames of their own, so the button sees one after the other.
  const auto tap = [this](Vec2 point) {
    Input::Post(PointerEvent{PointerEvent::Kind::Down, 0, point});
    RunFrames();
    Input::Post(PointerEvent{PointerEvent::Kind::Up, 0, point});
    RunFrames();
  };
  const auto tryTheButton = [&] {
    Input::Post(KeyEvent{Key::Escape, true});
    Input::Post(KeyEvent{Key::Escape, false});
    RunFrames();
    tap(WidgetQuery::ScreenPoint(button.GetObject()));
  };

  StartAdLayer(*this);
  Ask(AdType::Reward);
  RunFor(1);
  tryTheButton();
  EXPECT_EQ(clicks, 0);
  tap(WidgetQuery::ScreenPoint(*Scenes::FindObject("adClose")));
  RunFrames(3);
  // The second `Show` is the answer of a rewarded ad closed early.
  EXPECT_THAT(heard.events, ElementsAre(Show, Show));
  tryTheButton();
  EXPECT_EQ(clicks, 2);
}

TEST_F(AdShow, ASuccessIsCountedThankedForAndReported) {
  // Set before the restart, so that the ad layer starts on this platform; the impression event
  // checked below carries its name.
  facts.platform = Platform::Android;
  Restart();
  StartAdLayer(*this);
  Ask(AdType::Inter);
  WatchAd(*this);

  EXPECT_EQ(AdsManager::TotalInterSuccess(), 1);
  EXPECT_EQ(AdsManager::GetUserData().AdInterstitial(), 1);
  EXPECT_EQ(AdsToast::instance->message->GetText(), "Thanks for watching video...!");
  EXPECT_EQ(Logged("AdsToast ShowNotice"), 2);
  EXPECT_EQ(Sent().Count("ad_success_01"), 1);
  const SentEvent& success = Sent().Last("ad_inter_showsuccess");
  EXPECT_EQ(success["placement"], AnalyticsValue("startlevel"));
  EXPECT_EQ(success["item"], AnalyticsValue("default"));
  EXPECT_EQ(Sent().Last("ad_impression_android")["value"], AnalyticsValue(0.0042));
  const auto& attribution = StandIn<LocalAttribution>();
  for (const char* name : {"af_inters_ad_eligible", "af_inters_displayed", "ad_inter", "ad_revenue"}) {
    EXPECT_EQ(attribution.Count(name), 1) << name;
  }

  // A value is in millionths, so these are 0 and 2000 units of currency. Neither may be passed on
  // as revenue, and the count stays at the one from the ad itself.
  for (const int64_t micros : {0, 2'000'000'000}) AdsManager::LogImpressionData(AdMediation::ADMOB, AdValue{micros});
  // Also long enough for the thanks to leave the screen.
  RunFor(1.6f);
  EXPECT_EQ(attribution.Count("ad_revenue"), 1);
  EXPECT_FALSE(AdsToast::instance->content->IsActive());
}

}  // namespace
}  // namespace sky
