/*
 * Builds the screens that offer or present a prize: the bonus after a run, the special city's wait
 * and coin offers, and the popups for an unlocked car or mode. Most of them lay their parts out on
 * a fixed square stage in the middle of an overlay, which springs up as one piece when the screen
 * appears. Buttons and texts go to the controller's fields, and captions that name a number get it
 * while the screen is built. The city's chooser refers to the two coin offers, so it has to be
 * built after them.
 */
#include "ads/AdmobNativeUI.h"
#include "content/screens/ServiceScreens.h"
#include "content/screens/results/Festive.h"
#include "content/screens/results/PlayOverlays.h"
#include "framework/UIAnim.h"
#include "gameplay/Constant.h"
#include "platform/localization/Localization.h"
#include "ui/UIInstance.h"
#include "ui/popups/UIRewardUnlock.h"
#include "ui/popups/UIRewardsBase.h"
#include "ui/popups/UIWaitCompleteSPCityController.h"
#include "ui/results/UIBonusReward.h"

// The bonus screens, the special city's offers and the popups for what a win unlocks.

namespace sky {
namespace {

using MultipleType = UIExtraBonusController::MultipleType;

constexpr Vec2 STAGE_SIZE{820, 820};
// These places are measured on the stage. The main action covers 97 to 233 above its foot and the
// way out 4 to 88, so they can show together.
const Place HEADLINE = CenteredAt(Anchor::TOP, {0, -85});
const Place MAIN_ACTION = CenteredAt(Anchor::BOTTOM, {0, 165}, Vec2(540, 136));
const Place WAY_OUT = CenteredAt(Anchor::BOTTOM, {0, 46}, Vec2(620, 84));

/// The middle of an overlay, where a prize is presented.
Widget& Stage(Widget& overlay) { return Group(overlay, "Stage", Sized(STAGE_SIZE.x, STAGE_SIZE.y)); }

// The button builders take a key without arguments, so the key is set again here along with its
// number.
void SetArgument(Text& caption, const char* key, int number) {
  caption.Require<LocalizedText>().SetKey(key, {std::to_string(number)});
}

/// A card with a heap of coins, and returns the amount under it.
Text& AmountCard(Widget& box, std::string name, Icon icon, Color color, Color amountColor) {
  Widget& card = Card(box, "Card", Filling(), color);
  // Everything on the card is scaled from its width, so `box` needs its size before this. A width
  // of 350 gives a heap of 231, a plate 91 high and type of 70.
  const float width = RectOf(card).Size().x;
  Picture(card, "Heap", icon, CenteredAt(Anchor::CENTER, {0, width * 0.15f}, Vec2(width * 0.66f)));
  Widget& plate = Plate(card, "Plate", Across(Anchor::BOTTOM, 26, width * 0.26f, 20));
  return Label(plate, std::move(name), "", Filling(Insets::Sides(12, 0)), width * 0.2f, amountColor);
}

template <class Controller>
Controller& BuildBonus(Widget& root, std::string name) {
  Widget& screen = Overlay(root, std::move(name));
  auto& bonus = screen.Add<Controller>();
  screen.Add<UIWatchAdsBonus>();
  bonus.uiAnim = screen.Require<UIAnim>();
  // A second animated screen inside the first, so that the controller can move the content apart
  // from the backdrop.
  Widget& content = Screen(screen, "contentUIAnim");
  bonus.contentUIAnim = content.Require<UIAnim>();
  bonus.contentUIAnim->navigation = NavigationType::None;
  Widget& stage = Stage(content);
  PopsIn(stage);
  bonus.panelRect = RectOf(stage);

  // The stage is 820 wide, and places are counted back from its right edge. The reward covers 20
  // to 280, the arrow 305 to 425 and the next prize 450 to 800, with 25 between neighbours.
  Widget& next = Group(stage, "nextRect", CenteredAt(Anchor::RIGHT, {-195, 44}, Vec2(350, 380)));
  Halo(next, Sized(860, 860));
  bonus.nextTxt = AmountCard(next, "nextTxt", Icon::Chest, Theme::VIOLET.Shaded(0.7f), Theme::AMBER);
  const Place corner = CenteredAt(Anchor::TOP_RIGHT, {-50, -22}, Vec2(140, 88));
  // The label's parent is the badge, so plate and words swell together.
  Breathes(*Badge(next, "Factor", Literal("x" + std::to_string(bonus.Factor())), corner).GetObject().Parent());
  bonus.nextRect = RectOf(next);

  Widget& reward = Group(stage, "rewardRect", CenteredAt(Anchor::RIGHT, {-670, 44}, Vec2(260, 290)));
  bonus.previous = Group(reward, "previous");
  bonus.previousTxt = AmountCard(*bonus.previous, "previousTxt", Icon::Coins, Theme::SLATE, WHITE);
  bonus.rewardRect = RectOf(reward);
  bonus.indicator =
      Picture(stage, "indicator", Icon::ArrowRight, CenteredAt(Anchor::RIGHT, {-455, 44}, Vec2(120)), Theme::TEAL)
          .GetObject();
  bonus.title = Ribbon(stage, "title", "bonus.title", Theme::VIOLET, HEADLINE);

  bonus.btnX3 = AdButton(stage, "btnX3", "bonus.claim", MAIN_ACTION);
  // The factor is read once, here and for the badge. A factor that changed later would not reach
  // either text.
  SetArgument(CaptionOf(*bonus.btnX3), "bonus.claim", bonus.Factor());
  bonus.btnMissout = OnEscape(QuietButton(stage, "btnMissout", "common.noThanks", WAY_OUT));
  // Takes the same place as the ad button and the same key as the way out, so it is meant to
  // replace them and not to stand beside them.
  bonus.btnNext = OnEscape(PrimaryButton(stage, "btnNext", "common.next", MAIN_ACTION, Icon::Play));

  // These come and go with Next, which shows once the ad has paid.
  Widget& paid = Group(bonus.btnNext->GetObject(), "Paid", CenteredAt(Anchor::CENTER, {0, 330}, Vec2(1900, 1100)));
  // Lands exactly on the title's ribbon. The button's centre is 165 above the stage's foot, and
  // 330 and 240 more make 735, which is 85 below the top, as in HEADLINE.
  Ribbon(paid, "Ribbon", "bonus.paid", Theme::GREEN, CenteredAt(Anchor::CENTER, {0, 240}));
  // Falls over the Paid group, which is far larger than the stage, and starts again each time Next
  // appears.
  ConfettiShower(paid);
  return bonus;
}

UIAnim& BuildCityWait(Widget& root) {
  Widget& screen = Overlay(root, "UIWaitSPCity", 0.35f);
  auto& wait = screen.Add<UIWaitCompleteSPCityController>();
  wait._uiAnim = screen.Require<UIAnim>();
  Widget& card = Card(screen, "Card", CenteredAt(Anchor::CENTER, {0, 150}, Vec2(860, 230)));
  PopsIn(card);
  Title(card, "city.sessionOver");
  Picture(card, "Icon", Icon::VideoAd, At(Anchor::LEFT, {56, -22}, Vec2(110)));
  // The left inset of 190 clears the icon, which ends at 166, and the top one leaves room for the
  // title.
  wait.txtTimeShowAds = Label(card, "txtTimeShowAds", "", Filling({190, 30, 50, 74}), 60, Theme::AMBER);
  return *wait._uiAnim;
}

UIAnim& BuildExtraCoins(Widget& root, std::string name, MultipleType multiple) {
  Widget& screen = Overlay(root, std::move(name));
  auto& offer = screen.Add<UIExtraBonusController>();
  offer._uiAnim = screen.Require<UIAnim>();
  // Set before AdCoins is read for the caption below, so that the offer already knows its
  // multiple.
  offer._multipleType = multiple;

  Widget& stage = Stage(screen);
  PopsIn(stage);
  const Vec2 middle{0, 110};
  Halo(stage, CenteredAt(Anchor::CENTER, middle, Vec2(900)));
  Breathes(Picture(stage, "Chest", Icon::Chest, CenteredAt(Anchor::CENTER, middle, Vec2(300))).GetObject());
  Ribbon(stage, "Ribbon", "city.extraCoins", Theme::VIOLET, HEADLINE);
  offer.txtReward = CoinPill(stage, "txtReward", CenteredAt(Anchor::CENTER, {0, -92}, Vec2(460, 108)));
  offer.txtReward->SetColor(Theme::AMBER);

  offer.btnYes = AdButton(stage, "btnYes", "city.claim", MAIN_ACTION);
  SetArgument(CaptionOf(*offer.btnYes), "city.claim", offer.AdCoins());
  offer.btnNo = OnEscape(QuietButton(stage, "btnNo", "city.takeLess", WAY_OUT));
  // Both offers name the same plain reward here. What differs between them is the amount on the ad
  // button.
  SetArgument(CaptionOf(*offer.btnNo), "city.takeLess", Constant::REWARD_CITY);
  // In the strip under the safe area.
  offer.nativeBanner = BuildNativeAd(screen, "nativeBanner", NativeAdShape::Banner, "ExtraAdsSPCity",
                                     CenteredAt(Anchor::BOTTOM, {0, -80}, Vec2(940, NATIVE_BANNER_SIZE.y)));
  return *offer._uiAnim;
}

void BuildCityRewardChooser(Widget& root, const UIInstance& ui) {
  Widget& screen = Screen(root, "UIRewardSPCity");
  auto& chooser = screen.Add<UIRewardSPCityController>();
  chooser._uiAnim = screen.Require<UIAnim>();
  // The chooser picks by index, and the empty first entry keeps the double offer at 1 and the
  // triple at 2. The entries are taken from `ui` now, so offers built later would be missed.
  chooser.uiRewards = {nullptr, ui.UIX2Coins, ui.UIX3Coins};
}

/// Returns the place for the prize's picture.
Widget& BuildUnlock(UIRewardUnlockPopup& popup, const char* titleKey, const char* hintKey) {
  Widget& screen = popup.GetObject();
  popup._uiAnim = screen.Require<UIAnim>();
  Widget& stage = Stage(screen);
  PopsIn(stage);
  Halo(stage, CenteredAt(Anchor::CENTER, {0, 50}, Vec2(1100)));
  // Breathes while the stage pops in. The two scales multiply because they are on different
  // widgets.
  Widget& prize = Group(stage, "Prize", CenteredAt(Anchor::CENTER, {0, 50}, Vec2(720, 440)));
  Breathes(prize);
  Ribbon(stage, "Ribbon", titleKey, Theme::GREEN, HEADLINE);
  Label(stage, "Hint", hintKey, CenteredAt(Anchor::BOTTOM, {0, 205}, Vec2(1200, 64)), 44);
  OnEscape(PrimaryButton(stage, "closeButton", "common.continue", CenteredAt(Anchor::BOTTOM, {0, 86}, Vec2(480, 128))))
      .onClick.Subscribe(&popup, &UIRewardUnlockPopup::Hide);
  // On the screen and not on the stage, so that the paper falls over the full width and does not
  // spring up with the prize.
  ConfettiShower(screen);
  return prize;
}

UIRewardUnlockCarController& BuildCarUnlock(Widget& root) {
  auto& popup = Overlay(root, "uiRewardUnlockCar", 0.85f).Add<UIRewardUnlockCarController>();
  // Starts without a sprite and fills the prize's place, ready for the picture of the car that was
  // won.
  popup.carAva = Picture(BuildUnlock(popup, "unlock.car", "unlock.carHint"), "carAva", nullptr, Filling());
  return popup;
}

/// It pictures the city, which is the one mode that wins open.
UIRewardUnlockModeController& BuildModeUnlock(Widget& root) {
  // Nearly opaque, since it opens over a result or a bonus screen.
  auto& popup = Overlay(root, "uiRewardUnlockMode", 0.96f).Add<UIRewardUnlockModeController>();
  Widget& prize = BuildUnlock(popup, "unlock.mode", "unlock.modeHint");
  Widget& medal = Card(prize, "Medal", Sized(380, 340), Theme::BLUE);
  Picture(medal, "City", Icon::City, CenteredAt(Anchor::CENTER, {0, 24}, Vec2(270)));
  Picture(medal, "Car", Icon::Car, CenteredAt(Anchor::BOTTOM, {60, 74}, Vec2(190)), Theme::AMBER);
  return popup;
}

}  // namespace

void BuildPrizeScreens(Widget& safeArea, UIInstance& ui) {
  ui.UIBonusReward = BuildBonus<UIBonusReward>(safeArea, "UIBonusReward");
  ui.UIBonusJumpMode = BuildBonus<UIBonusJumpMode>(safeArea, "UIBonusJumpMode");
  ui.UIWaitSPCity = BuildCityWait(safeArea);
  ui.UIX2Coins = BuildExtraCoins(safeArea, "UIX2Coins", MultipleType::X2);
  ui.UIX3Coins = BuildExtraCoins(safeArea, "UIX3Coins", MultipleType::X3);
  // Needs the two fields set just above.
  BuildCityRewardChooser(safeArea, ui);
  ui.uiRewardUnlockCar = BuildCarUnlock(safeArea);
  ui.uiRewardUnlockMode = BuildModeUnlock(safeArea);
}

}  // namespace sky
