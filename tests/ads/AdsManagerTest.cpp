/*
 * Tests how AdsManager decides whether an ad may be shown, which network and format serve it, and
 * what the caller hears when parts of the set-up are absent. Requests go through AdsManager and
 * their answers gather in `heard`; WatchAd then lets a shown ad run to its end. Settings and
 * Config steer the choice of network, the pacing and the backup, and the checks read the answers,
 * the analytics events, the log and the requests that reached the local AdMob service.
 */
#include "ads/AdsTest.h"
#include "ads/AdsToast.h"
#include "ads/IronHelper.h"
#include "platform/core/Assets.h"
#include "platform/storage/JsonEntry.h"

namespace sky {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum AdMediation;
using AdPacing = AdsTest;
using AdFallBacks = AdsTest;
using AdSetUp = AdsTest;

TEST_F(AdPacing, TheGapWidensWithThePlayersFirstTwoAds) {
  Config().timePlayToShowAdReduce = 15;
  // The gap is 15 seconds times one more than the ads seen, and at most three times: 15 seconds
  // for 0 ads, 30 for 1 and 45 for 7. Each gap is tried 100 milliseconds short and exactly on
  // time.
  const struct {
    int adsSeen, milliseconds;
    bool isTime;
  } cases[] = {{0, 14'900, false}, {0, 15'000, true},  {1, 29'900, false},
               {1, 30'000, true},  {7, 44'900, false}, {7, 45'000, true}};
  // No ad has been shown yet, so there is no gap to wait for.
  EXPECT_TRUE(AdsManager::IsTimeToShowAds());
  for (const auto& [adsSeen, milliseconds, isTime] : cases) {
    AdsManager::GetUserData().SetAdInterstitial(adsSeen);
    AdsManager::SetLastTimeShowAd(app->Now() - std::chrono::milliseconds(milliseconds));
    EXPECT_EQ(AdsManager::IsTimeToShowAds(), isTime) << adsSeen << " " << milliseconds;
  }
}

TEST_F(AdPacing, AnUnforcedInterstitialWaitsForTheLevelAndForTheGap) {
  StartAdLayer(*this);
  const auto ask = [this] {
    AdsManager::ShowInterstitial(heard.Callback());
    WatchAd(*this);
    // Only the last answer matters here; Take also empties the list for the next question.
    return heard.Take().back();
  };
  Config().SetAdShowFromLevel(1);
  EXPECT_EQ(ask(), ShowNotTime);
  AdsManager::GetUserData().totalComplete = 1;
  EXPECT_EQ(ask(), ShowSuccess);
  RunFor(14);
  EXPECT_EQ(ask(), ShowNotTime);
  RunFor(1);
  EXPECT_EQ(ask(), ShowSuccess);
}

TEST_F(AdPacing, TooManyInterstitialsTurnTheNextIntoARewardedAd) {
  Settings().ratioInterPerReward = 2;
  StartAdLayer(*this);
  std::string shown;
  for (int i = 0; i < 9; ++i) {
    // After two interstitials the ninth show would be a rewarded ad; a ratio of 0 turns the
    // exchange off, so it stays an interstitial.
    if (i == 8) Settings().ratioInterPerReward = 0;
    Ask(AdType::Inter);
    WatchAd(*this);
    shown += heard.types.back() == AdType::Reward ? 'R' : 'I';
  }
  EXPECT_EQ(shown, "IIRIIRIII");
}

TEST_F(AdFallBacks, EachChainShowsWhatAdmobHoldsAndNamesTheStep) {
  using enum AdType;
  const struct {
    AdMediation first;
    AdType request, held;
    const char* event;
    const char* line;
  } cases[] = {
      {IRON, Inter, Inter, "ad_inter_iron_admob_inter", "ShowInterstitial IRON --> ADMOB Show Inter"},
      {IRON, Inter, RewardInter, "ad_inter_iron_admob_reward_inter",
       "ShowInterstitial IRON --> ADMOB Show Reward Inter"},
      {MAX, Inter, Inter, "ad_inter_max_admob_reward", "ShowInterstitial MAX --> ADMOB Show"},
      {ADMOB, Inter, RewardInter, "ad_inter_admob_reward_inter", "ShowInterstitial ADMOB --> ADMOB Show"},
      {ADMOB, Inter, Reward, "ad_inter_reward", "ShowInterstitial ADMOB Inter --> ADMOB Reward"},
      {IRON, Reward, Reward, "ad_reward_iron_admob_reward", "ShowVideoReward IRON --> ADMOB"},
      {MAX, Reward, RewardInter, "ad_reward_max_admob_reward_inter", "ShowVideoReward MAX --> ADMOB RewardInter"},
      {ADMOB, Reward, RewardInter, "ad_reward_iron_admob_reward_inte", "ShowVideoReward ADMOB --> ADMOB RewardInter"},
  };
  for (const auto& [first, request, held, event, line] : cases) {
    SCOPED_TRACE(line);
    Restart();
    Settings().adsNetWork = {first, ADMOB};
    Config().forceInterToReward = true;
    // Only the held format is initialised, so the chain has a single kind of ad to end on. In the
    // ADMOB rows the list names that network twice.
    held == Inter ? Admob().InterInit() : held == Reward ? Admob().RewardInit() : Admob().RewardInterInit();
    RunFrames(3);
    Ask(request);
    WatchAd(*this);
    EXPECT_EQ(heard.events.back(), ShowSuccess);
    EXPECT_EQ(Sent().Count(event), 1);
    EXPECT_EQ(Logged(std::string("[AdsManager] ") + line), 1);
  }
}

TEST_F(AdFallBacks, ANewAssetShowsNothingUntilTheBackUpIsSwitchedOn) {
  // The unit ids are carried over to the new asset so that AdMob has something to load once the
  // backup is on.
  const AdUnitId ids = Settings().ADMOB_Android;
  AdsManager::SetSettingsAds(std::make_shared<AdsSettings>());
  Settings().ADMOB_Android = ids;
  Settings().ironAndroidAppKey = "iron-secret";
  RunFrames();
  AdsManager::SetIsDebug(true);
  const auto askForBoth = [this] {
    for (const AdType type : {AdType::Inter, AdType::Reward}) {
      Ask(type);
      WatchAd(*this);
      RunFor(1);
    }
    return heard.Take();
  };

  EXPECT_THAT(askForBoth(), ElementsAre(ShowFailed, ShowFailed));
  EXPECT_THAT(AdService().requests, IsEmpty());
  EXPECT_EQ(AdsManager::instance->iron->StatusBanner(), LoadRequest);
  EXPECT_GT(Logged("IRON BannerLoad"), 0);
  EXPECT_EQ(Logged("iron-secret"), 0);

  AdsManager::TriggerEvent("AdUseBackup", true);
  // The first round after the switch still fails, but the ads are loaded by the second, which
  // answers Show and ShowSuccess for each type.
  EXPECT_THAT(askForBoth(), ElementsAre(ShowFailed, ShowFailed));
  EXPECT_THAT(askForBoth(), ElementsAre(Show, ShowSuccess, Show, ShowSuccess));

  // The backup needs ADMOB in the list; with IRON alone the switch no longer helps.
  Settings().adsNetWork = {IRON};
  EXPECT_THAT(askForBoth(), ElementsAre(ShowFailed, ShowFailed));
}

TEST_F(AdFallBacks, AFailedLoadOfAnotherNetworkStartsTheBackUp) {
  AdsManager::instance->iron->InterOnLoadFailed({});
  RunFor(0.5f);
  EXPECT_THAT(AdService().requests, IsEmpty());

  Config().adUseBackup = true;
  AdsManager::instance->iron->RewardOnLoadFailed({});
  EXPECT_TRUE(RunUntil(AdsManager::RewardIsReady));
  // Only the format that failed is backed up: a failed rewarded load does not initialise the
  // interstitial.
  EXPECT_FALSE(Admob().IsInitInter);
}

TEST_F(AdSetUp, WhateverIsMissingTheCallerIsAnswered) {
  const auto askForBoth = [this] {
    // Rewarded is asked first, so the first answer of each pair belongs to it.
    Ask(AdType::Reward);
    Ask(AdType::Inter);
    return heard.Take();
  };
  Settings().adsNetWork.clear();
  EXPECT_THAT(askForBoth(), ElementsAre(ShowNotAvailable, ShowNotAvailable));

  Relaunch();  // no template
  EXPECT_THAT(askForBoth(), ElementsAre(ShowNotAvailable, ShowFailed));

  AddAdLayer();
  Assets<AdsSettings>::Register(AdsSettings::ASSET_NAME, [] { return nullptr; });
  EXPECT_THAT(askForBoth(), ElementsAre(Exception, ShowFailed));
  EXPECT_EQ(Logged("AdsSettings NULL"), 2);
}

TEST_F(AdSetUp, ASecondManagerLeavesTheFirstAndItsToast) {
  const Ref<AdsManager> first = AdsManager::instance.Get();
  Instantiate(*Assets<Template>::Load("AdsManager"));
  RunFrames();
  EXPECT_EQ(AdsManager::instance.Get(), first.Get());
  EXPECT_EQ(AdsToast::instance.Get(), first->adsToast.Get());
}

TEST_F(AdSetUp, TheNetworkFlagsRewriteTheList) {
  AdsSettings settings = AdsSettings::FromJson(JsonEntry::Parse("test", R"({"adsNetWork": ["ADMOB", "MAX"]})"));
  EXPECT_EQ(settings.flagsNetWork(), AdMediation{6});
  settings.SetFlagsNetWork(AdMediation{3});
  EXPECT_EQ(Logged("NOT SUPPORT"), 1);
  // Setting the flags rebuilds the list in an order of its own: ADMOB, MAX comes back as MAX,
  // ADMOB, and setting IRON afterwards drops both.
  EXPECT_THAT(settings.adsNetWork, ElementsAre(MAX, ADMOB));
  settings.SetFlagsNetWork(IRON);
  EXPECT_THAT(settings.adsNetWork, ElementsAre(IRON));
}

}  // namespace
}  // namespace sky
