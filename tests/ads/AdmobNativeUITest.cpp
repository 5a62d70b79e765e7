/*
 * Tests the native ad view inside the running game: the fixture goes to the menu, switches native
 * ads on and builds a card for the placement "shop", which then gets its content from the local ad
 * service. Load asks for an ad and gives it a moment to arrive, while Show first lets the last ad
 * grow old enough to be replaced. The tests compare texts and sprites of the view or count the
 * requests sent.
 */
#include "ads/AdmobNativeUI.h"

#include "content/screens/ServiceScreens.h"
#include "framework/GameStateManager.h"
#include "platform/render/Texture.h"
#include "platform/services/Consent.h"
#include "platform/services/LocalMobileAds.h"
#include "platform/storage/SettingsStore.h"
#include "shell/DataManager.h"
#include "support/GameTest.h"

namespace sky {
namespace {

class NativeAdView : public GameTest {
 protected:
  NativeAdView() {
    ReachMenu();
    DataManager::GameConfig().adUseNative = true;
    Instantiate({"Screen", [this](GameObject& root) {
                   view = BuildNativeAd(ScreenCanvas(root, "Canvas", 100), "view", NativeAdShape::Card, "shop");
                 }});
    RunFrames();
  }

  void Load() {
    view->LoadAd();
    RunFor(0.2f);
  }

  /// Serves `content` at once, however young the last ad is.
  void Show(NativeAdContent content) {
    Service().nativeContent = std::move(content);
    view->DestroyAd();
    RunFor(static_cast<float>(view->timeAutoReload));
    Load();
  }

  static LocalMobileAds& Service() { return StandIn<LocalMobileAds>(); }
  static size_t Requests() { return Service().RequestedIds(AdFormat::Native).size(); }

  Ref<AdmobNativeUI> view;
};

TEST_F(NativeAdView, CutsTextsBetweenCharactersAndFillsInWhatIsMissing) {
  NativeAdContent content;
  content.headline = std::string(23, 'a') + "ééé";
  content.body = std::string(256, 'b');
  content.callToAction = "Get";
  Show(content);
  // The headline has 26 characters in 29 bytes, as each é takes two. Cutting after 25 bytes keeps
  // 24 whole characters, while one byte more would split an é.
  EXPECT_EQ(view->adHeadLine->GetText(), std::string(23, 'A') + "É...");
  EXPECT_EQ(view->adBody->GetText(), content.body);
  EXPECT_EQ(view->callToActionText->GetText(), "GET");
  EXPECT_EQ(view->price->GetText(), "FREE");
  // Without a rating the stars are filled to 0.85; a given rating is divided by five, so 4.5 fills
  // 0.9.
  EXPECT_FLOAT_EQ(view->starRatingFill->FillAmount(), 0.85f);

  content.starRating = 4.5;
  Show(content);
  EXPECT_FLOAT_EQ(view->starRatingFill->FillAmount(), 0.9f);
}

TEST_F(NativeAdView, BoundsPicturesAndTakesOneWithoutASizeForNone) {
  view->iconMaxSize = {50, 50};
  NativeAdContent content;
  const std::pair<Int2, Int2> sizes[] = {{{128, 128}, {50, 50}}, {{100, 50}, {100, 50}}, {{40, 40}, {40, 40}}};
  for (const auto& [given, shown] : sizes) {
    content.icon = std::make_shared<Texture>(given, Color32(10, 20, 30, 255));
    Show(content);
    const Texture& icon = *view->adIcon->GetSprite()->GetTexture();
    EXPECT_EQ(icon.Size(), shown);
    EXPECT_EQ(icon.At(shown.x - 1, shown.y - 1), Color32(10, 20, 30, 255));
  }

  // A height of zero leaves nothing to draw, so both pictures fall back to the view's own sprites
  // and the ad still counts as shown.
  content.icon = std::make_shared<Texture>(Int2(300, 0));
  content.images = {content.icon};
  Show(content);
  EXPECT_EQ(view->status(), AdEvent::ShowSuccess);
  EXPECT_EQ(view->adIcon->GetSprite(), view->adIconSprite);
  EXPECT_EQ(view->adImage->GetSprite(), view->adImageSprite);
}

TEST_F(NativeAdView, ReloadsAfterItsTimeOrAClickButNotWhenReopenedEarly) {
  DataManager::GameConfig().adUseNativeTimeReLoad = 20;
  GameStateManager::Shop();
  Load();
  RunFor(20.5f);
  EXPECT_EQ(Requests(), 1u);
  RunFor(1);
  EXPECT_EQ(Requests(), 2u);

  Tap("callToAction");
  RunFor(1);
  EXPECT_EQ(Requests(), 3u);
  EXPECT_EQ(SettingsStore::GetFloat("totalClick_shop_Shop"), 1);
  EXPECT_FLOAT_EQ(SettingsStore::GetFloat("totalShowSuccess_shop_Shop"), 3.001f);

  view->DestroyAd();
  Load();
  RunFor(30);
  // The ad was destroyed when younger than 20 seconds, so opening the view again sends no request
  // and shows nothing, not even 30 seconds later.
  EXPECT_EQ(Requests(), 3u);
  EXPECT_FALSE(IsShown("containter"));
}

TEST_F(NativeAdView, RetriesThreeTimesAtGrowingIntervals) {
  Service().Loads(AdFormat::Native).answer = Answer::NoAd;
  Load();
  // Seconds to wait, and the total of requests by then. The retries come about 15, 45 and 90
  // seconds after the first request, so the gaps are 15, 30 and 45, and the last wait shows that
  // no fourth retry follows.
  const std::pair<float, size_t> steps[] = {{14, 1}, {2, 2}, {28, 2}, {2, 3}, {45, 4}, {70, 4}};
  for (const auto& [seconds, requests] : steps) {
    RunFor(seconds);
    EXPECT_EQ(Requests(), requests);
  }
}

TEST_F(NativeAdView, AnswersATimeOutAndCancelsWhenSwitchedOffOrWithoutConsent) {
  std::vector<AdEvent> answers;
  const auto load = [&] {
    view->StartRoutine(
        view->DOLoadAd([&](AdType, AdEvent event) { answers.push_back(event); }, "", "p", "i", 1, true, false));
    RunFor(1.5f);
  };
  Service().Loads(AdFormat::Native).answer = Answer::Never;
  load();
  DataManager::GameConfig().adUseNative = false;
  load();
  // Switched on again so that the missing consent alone causes the last Cancel. Neither cancelled
  // load reaches the service, which leaves one request, the one that timed out.
  DataManager::GameConfig().adUseNative = true;
  Consent::Get().Reset();
  load();
  EXPECT_THAT(answers, testing::ElementsAre(AdEvent::LoadTimeOut, AdEvent::Cancel, AdEvent::Cancel));
  EXPECT_EQ(Requests(), 1u);
}

}  // namespace
}  // namespace sky
