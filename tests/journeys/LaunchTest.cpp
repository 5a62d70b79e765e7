#include <filesystem>

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "content/scenes/LaunchScenes.h"
#include "framework/UIAnim.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Assets.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalAttribution.h"
#include "platform/services/LocalAudioAds.h"
#include "platform/services/LocalConsent.h"
#include "platform/services/LocalMobileAds.h"
#include "platform/services/LocalRemoteConfig.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonEntry.h"
#include "platform/storage/SettingsStore.h"
#include "platform/widgets/Text.h"
#include "shell/DataManager.h"
#include "shell/UILoading.h"
#include "startup/AdsSplash.h"
#include "startup/AdsSplashController.h"
#include "support/GameTest.h"

namespace sky {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class Launching : public GameTest {
 protected:
  void LaunchFreshInstall() {
    // Quits before emptying the folder, so that anything saved on the way out is deleted as well.
    Quit();
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) std::filesystem::remove_all(entry);
    Launch();
  }

  void AcceptAndWaitForPanel() {
    Tap("consentAccept");
    Until("actionScreen", 5);
  }

  /// The splash has gone and left a running game behind it.
  void ExpectMenu() {
    ASSERT_TRUE(RunUntil([] { return !Scenes::FindObject("Splash"); }, 60)) << DescribeScreen();
    int menus = 0;
    // Adds 1 for each loaded scene of that name, so a menu that was loaded twice is noticed.
    for (int i = 0; i < Scenes::Count(); ++i) menus += Scenes::At(i).Name() == "MainMenu";
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(Scenes::Active().Name(), "MainMenu");
    // The start hides the game behind a loading screen and mutes it, and ads may pause it. All of
    // that must be undone by now.
    EXPECT_EQ(UILoading::instance->anim->Status(), UIAnimStatus::IsHide);
    EXPECT_EQ(AudioListener::Volume(), 1);
    EXPECT_FALSE(AudioListener::IsPaused());
    EXPECT_EQ(Time::Scale(), 1);
  }

  /// As a broken install has them: the file is missing when `text` is empty, and holds `text` otherwise.
  static void BreakAdSettings(std::string text) {
    // The text is captured by value because the loader runs after this method has returned.
    // Reading fails inside the loader, and so where the game asks for the settings.
    Assets<AdsSettings>::Register(AdsSettings::ASSET_NAME, [text] {
      const JsonEntry root = text.empty() ? JsonEntry::LoadAsset("missing_ad_settings.json")
                                          : JsonEntry::Parse(AdsSettings::ASSET_FILE, text);
      return std::make_shared<AdsSettings>(AdsSettings::FromJson(root));
    });
  }

  /// The screens' banner and MREC requests still meet the ad layer's error, which names what is missing.
  void ExpectMenuWithoutAds() {
    ExpectMenu();
    RunFor(10);
    EXPECT_THAT(Ads().requests, IsEmpty());
    EXPECT_GE(Logged(NO_AD_SETTINGS), 1);
    // Accepts the known error however often it comes, and fails on a fault of another kind.
    for (const std::string& fault : TakeFaults()) EXPECT_THAT(fault, HasSubstr(NO_AD_SETTINGS));
  }

  static constexpr char NO_AD_SETTINGS[] = "[AdsManager]AdsSettings NULL --> Please creat from Base SDK/Ads Settings";

  static LocalMobileAds& Ads() { return StandIn<LocalMobileAds>(); }
  static LocalAnalytics& Sent() { return StandIn<LocalAnalytics>(); }
  static std::vector<std::string> OpeningAdsRequested() {
    std::vector<std::string> ids;
    for (const auto& request : Ads().requests) {
      // Tells opening ads by their unit id, so that banner requests are left out. Repeats are
      // kept, which lets a test count attempts.
      if (request.unitId.find("-open-") != std::string::npos) ids.push_back(request.unitId);
    }
    return ids;
  }
};

TEST_F(Launching, ANewPlayerMeetsEveryStepOnceAndThenGoesStraightThrough) {
  Until("consentAccept");
  // However long the consent question stays open, no ad may be requested and the sound stays off.
  RunFor(30);
  EXPECT_THAT(Ads().requests, IsEmpty());
  EXPECT_EQ(AudioListener::Volume(), 0);

  AcceptAndWaitForPanel();
  EXPECT_TRUE(RunUntil([] { return Scenes::FindFirst<LocalBannerCard>() != nullptr; }, 1));
  EXPECT_TRUE(IsShown("Zephra/tickGO"));
  Tap("Voltaro");
  EXPECT_TRUE(IsShown("Voltaro/tickGO"));
  EXPECT_FALSE(IsShown("Zephra/tickGO"));
  // The button is not there right after the choice; the tap on the next line waits for it.
  EXPECT_FALSE(IsShown("confirmBtn"));
  Tap("confirmBtn");
  Until("adClose", 2);
  // The splash counts as showing until the ad over it is closed.
  EXPECT_TRUE(*AdsSplashController::IsShowing);
  ExpectMenu();
  EXPECT_FALSE(*AdsSplashController::IsShowing);
  for (const char* event : {"load_scene_main", "active_scene_game", "year_confirm_show", "ad_manganger_init"}) {
    EXPECT_EQ(Sent().Count(event), 1) << event;
  }
  EXPECT_EQ(StandIn<LocalAttribution>().Count("ad_revenue"), 2);

  Launch();
  Until("MainMenu", 2);
  ExpectMenu();
  // The second start goes by the saved consent and choice: no question, no chooser and no opening
  // ad, all within 4 seconds.
  EXPECT_THAT(OpeningAdsRequested(), IsEmpty());
  EXPECT_LT(Time::UnscaledNow(), 4);
}

TEST_F(Launching, TheChooserClosesByItselfAndComesBackNextTime) {
  AcceptAndWaitForPanel();
  RunFor(3);
  Tap("Voltaro");
  // The count runs down from 10, so 7 are left after 3 seconds and the choice changes nothing.
  // Three more would leave 4, and the second choice lifts that to 6, so the panel is still open
  // 5.5 seconds later.
  EXPECT_THAT(Texts(), Contains("Auto close and show later in 7s"));
  RunFor(3);
  Tap("Orvane");
  EXPECT_THAT(Texts(), Contains("Auto close and show later in 6s"));
  RunFor(5.5f);
  EXPECT_TRUE(IsShown("actionScreen"));
  ExpectMenu();

  Launch();
  // Closing by itself is not a confirmation, so the chooser is back at the next launch.
  Until("actionScreen", 5);
  EXPECT_THAT(Ads().RequestedIds(AdFormat::Interstitial), IsEmpty());
}

TEST_F(Launching, WithConsentDeclinedNoAdIsEverRequested) {
  Tap("consentDecline");
  ExpectMenu();
  // The ad layer asks again when it starts, and at each request.
  Tap("consentDecline");
  RunFor(5);
  // Asks for a rewarded ad, which brings up the consent question once more.
  AdsManager::ShowVideoReward({});
  Tap("consentDecline");
  RunFor(60);
  EXPECT_THAT(Ads().requests, IsEmpty());
  EXPECT_EQ(StandIn<LocalAudioAds>().adRequests, 0);
}

TEST_F(Launching, ReachesTheMenuWhateverFails) {
  // Each row names a trouble and holds the action that causes it. The action runs only after the
  // fresh launch, so it reaches the services of that run.
  const std::pair<const char*, Action> troubles[] = {
      {"offline", [this] { app->facts.isOnline = false; }},
      {"no fill", [] { Ads().AnswerAllLoads(Answer::NoAd); }},
      {"silent ad loads", [] { Ads().AnswerAllLoads(Answer::Never); }},
      {"late ad loads", [] { Ads().AnswerAllLoads(Answer::Late); }},
      {"silent ad start", [] { Ads().start.answer = Answer::Never; }},
      {"failed show", [] { Ads().failsToShow = true; }},
      {"silent analytics", [] { Sent().dependencyCheck.answer = Answer::Never; }},
      {"silent fetch", [] { StandIn<LocalRemoteConfig>().fetch.answer = Answer::Never; }},
      {"failed form", [] { StandIn<LocalConsent>().formLoad.answer = Answer::Error; }},
      {"silent audio ads", [] { StandIn<LocalAudioAds>().start.answer = Answer::Never; }},
      {"malformed configuration", [] { Files::Write(LocalRemoteConfig::FILE_NAME, "{\"a\":"); }},
      {"forced update", [] { Files::Write(LocalRemoteConfig::FILE_NAME, R"({"forceVersion": "99.0.0"})"); }},
      {"no opening ids", [] { AdsSettings::Instance()->ADMOB_Android = {}; }},
  };
  for (const auto& [name, arrange] : troubles) {
    // Names the trouble in the message when a check inside the loop fails.
    SCOPED_TRACE(name);
    LaunchFreshInstall();
    arrange();
    ReachMenu();
    ExpectMenu();
  }
}

TEST_F(Launching, ABrokenAdSettingsAssetLeavesAGameWithoutAds) {
  // The first text stands for a missing file, the second for one that breaks off in the middle.
  for (const char* text : {"", "{\"adsNetWork\": ["}) {
    SCOPED_TRACE(text);
    LaunchFreshInstall();
    BreakAdSettings(text);
    ReachMenu();
    ExpectMenuWithoutAds();
  }
}

TEST_F(Launching, TriesThreeInterstitialIdsButOnlyAfterNoFill) {
  Ads().AnswerAllLoads(Answer::NoAd);
  ReachMenu();
  EXPECT_THAT(OpeningAdsRequested(), testing::IsSupersetOf(AdsSettings::Instance()->AdmobIds().interOpenIds));

  Launch();
  Files::Write(LocalRemoteConfig::FILE_NAME, R"({"timeToWaitOpenAd": 2})");
  // A service that says nothing is treated differently from one without an ad: both requests run
  // into the time limit, and no further ids are tried.
  Ads().AnswerAllLoads(Answer::Never);
  ReachMenu();
  EXPECT_EQ(OpeningAdsRequested().size(), 2u);
  EXPECT_EQ(Logged("TIME OUT in 4.0"), 2) << "the limit is doubled for a player who has seen no interstitial";
}

TEST_F(Launching, ABuildInReviewShowsNoOpeningAd) {
  Files::Write(LocalRemoteConfig::FILE_NAME, R"({"bundleVersion": -1})");
  Tap("consentAccept");
  ExpectMenu();
  EXPECT_THAT(OpeningAdsRequested(), IsEmpty());
}

TEST_F(Launching, AChooserWithoutBrandsOnlyCountsDown) {
  // The brands must be removed once the splash exists but before its panel opens, hence the wait.
  Until("Splash");
  Scenes::FindFirst<AdsSplashController>()->brandItems.clear();
  AcceptAndWaitForPanel();
  ExpectMenu();
}

class AgeGate : public Launching {
 protected:
  // The base class has already launched the usual way, so this starts over, registers the content
  // and loads the other first scene itself.
  AgeGate() {
    Relaunch();
    RegisterContent();
    Scenes::Load(AGE_GATE_LAUNCH_SCENE);
  }

  static AdsSplash& Splash() { return *Scenes::FindFirst<AdsSplash>(); }

  static constexpr int YEAR = 2025;  // of the tests' launch time
};

TEST_F(AgeGate, ClosesByItselfWhenNoYearIsChosen) {
  AcceptAndWaitForPanel();
  RunFor(9.5f);
  EXPECT_TRUE(IsShown("actionScreen"));
  // There is nothing to confirm without a year, so the player's only way on is to wait until the
  // panel closes.
  EXPECT_FALSE(IsShown("yearConfirmButton"));
  ExpectMenu();
  EXPECT_EQ(Sent().Count("year_confirm_auto_close"), 1);
  EXPECT_TRUE(LaunchSplash::IsShowBanner());
  EXPECT_FALSE(StandIn<LocalAudioAds>().IsInitialized());
}

TEST_F(AgeGate, ABrokenAdSettingsAssetLeavesAGameWithoutAds) {
  BreakAdSettings("");
  Tap("consentAccept");
  ExpectMenuWithoutAds();
}

TEST_F(AgeGate, KeepsToItsAgeLimitsAndConfirmsTheLastAcceptedYear) {
  AcceptAndWaitForPanel();
  Tap("yearPrevButton");
  // The first step back from the untouched panel lands on 2025 - 17 = 2008, an accepted year.
  EXPECT_EQ(Splash().YearSelected(), YEAR - 17);
  EXPECT_TRUE(CanTap("yearConfirmButton"));
  EXPECT_TRUE(AdsSplash::ConsentIsOn());

  Splash().SetYearSelected(YEAR - 59);
  Tap("yearPrevButton");
  RunFor(1);
  // The oldest year is 1966. Trying to go past it changes nothing, switches the button off and
  // takes the confirm button away.
  EXPECT_EQ(Splash().YearSelected(), YEAR - 59);
  EXPECT_FALSE(CanTap("yearPrevButton"));
  EXPECT_FALSE(IsShown("yearConfirmButton"));

  Splash().SetYearSelected(YEAR - 9);
  // At the young end, 2016, the next button goes off too, but confirming stays possible and uses
  // the last accepted year.
  Tap("yearNextButton");
  EXPECT_FALSE(CanTap("yearNextButton"));
  Tap("yearConfirmButton");
  ExpectMenu();
  // The value sent as "age" is the chosen year, 2016, and not an age of 9.
  EXPECT_EQ(Sent().Last("year_confirm_click")["age"], AnalyticsValue(YEAR - 9));
  EXPECT_EQ(SettingsStore::GetInt("yearSelected"), YEAR - 9);
  EXPECT_FALSE(LaunchSplash::IsShowBanner());
}

}  // namespace
}  // namespace sky
