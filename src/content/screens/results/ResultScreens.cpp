/*
 * Builds the screens that end a run: success on the ramp, success in jump mode and the jump game
 * over. The two successes share BuildResult, which makes the overlay, the confetti, the reward
 * column and the buttons, and then add their own headline to `contentRtf`. The game over is built
 * by itself, with a card in place of the rewards, but uses the same button bar. `ui` is given the
 * UIAnim of each screen, while the controllers stay on the screens as components.
 */
#include "content/screens/results/Festive.h"
#include "content/screens/results/PlayOverlays.h"
#include "framework/UIAnim.h"
#include "ui/ScreenParts.h"
#include "ui/UIInstance.h"
#include "ui/results/UIJumpSuccessController.h"
#include "ui/results/UILevelCompleteController.h"

// The title and the stars stand at the top, the coins on the left and the MREC on the right. The middle is left to
// the car.

namespace sky {
namespace {

// Shared by the reward rows and the total card, so that their edges line up.
constexpr float ROW_WIDTH = 470;
constexpr float TITLE_TOP = 16;  // below the top of the screen

// Fills one empty row. It serves as the builder in `rewardItemPrefab`, so it must not depend on
// how many rows there are or on which one this is.
void BuildRewardRow(Widget& row) {
  RectOf(row).SetSizeDelta({ROW_WIDTH, 62});
  Plate(row, "Plate", Filling(), Theme::NAVY.WithAlpha(0.92f), 20);
  Picture(row, "Rim", Theme::RoundedRim(20, 3), Filling(), WHITE.WithAlpha(0.2f));
  Picture(row, "Coin", Icon::Coin, At(Anchor::RIGHT, {-10, 0}, Vec2(48)));
  auto& item = row.Add<RewardItemController>();
  // Across the 470 units the title takes 20 to 290, the amount 290 to 406 and the coin 412 to 460.
  item.title = Label(row, "title", "", Filling({20, 0, 180, 0}), 32, WHITE, Anchor::LEFT);
  item.reward = Label(row, "reward", "", At(Anchor::RIGHT, {-64, 0}, Vec2(116, 62)), 34, Theme::AMBER, Anchor::RIGHT);
}

// Needs `contentRtf`, which BuildResult sets just before.
void BuildRewards(UIResultScreen& result) {
  Widget& rows = Column(result.contentRtf->GetObject(), "rewardsRtf", At(Anchor::LEFT, {36, 50}), 10);
  result.rewardItemContainer = rows;
  result.rewardsRtf = RectOf(rows);
  result.rewardsLayoutGroup = rows.Require<LayoutGroup>();
  result.rewardItemPrefab = {"RewardItem", BuildRewardRow};

  // Hangs the card's top left corner 16 below the column's bottom left one, so it moves down as
  // rows make the column taller.
  const Place underRows{Anchor::BOTTOM_LEFT, Anchor::BOTTOM_LEFT, Anchor::TOP_LEFT, {0, -16}, Vec2(ROW_WIDTH, 150)};
  Widget& total = Card(rows, "totalRewardRft", underRows);
  // The card is a child of the column, and without this it would be laid out as one more row.
  total.Add<IgnoreLayout>();
  Picture(total, "Rim", Theme::RoundedRim(34, 6), Filling(), Theme::AMBER);
  Picture(total, "Coins", Icon::Coins, At(Anchor::LEFT, {22, 2}, Vec2(116)));
  Label(total, "Caption", "result.total", At(Anchor::TOP_RIGHT, {-30, -12}, Vec2(290, 44)), 32, Theme::MIST);
  result.totalText =
      Label(total, "totalText", "", CenteredAt(Anchor::RIGHT, {-175, -16}, Vec2(290, 90)), 76, Theme::AMBER);
  result.totalRewardRft = RectOf(total);
}

/// Home, Replay and the way on, along the foot of the screen.
struct ButtonBar {
  Button& home;
  Button& replay;
  Button& onward;
};

ButtonBar BuildButtonBar(Widget& screen, std::string onwardName, const char* onwardKey, Icon onwardIcon) {
  const auto place = [](float x, float width) { return CenteredAt(Anchor::BOTTOM, {x, 70}, Vec2(width, 124)); };
  // The braces build the buttons from left to right. They cover -462 to -338, -314 to 46 and 70 to
  // 462, which leaves gaps of 24 and centres the bar. A new width has to be balanced by the other
  // places.
  const ButtonBar bar{OnEscape(IconButton(screen, "btnHome", Icon::Home, place(-400, 124))),
                      SecondaryButton(screen, "btnReplay", "common.replay", place(-134, 360), Icon::Restart),
                      PrimaryButton(screen, std::move(onwardName), onwardKey, place(266, 392), onwardIcon)};
  for (Button* button : {&bar.home, &bar.replay, &bar.onward}) PopsIn(button->GetObject());
  return bar;
}

template <class Controller>
Controller& BuildResult(Widget& root, std::string name) {
  Widget& screen = Overlay(root, std::move(name), 0.12f);
  // Darkens the top behind the title and the stars, since the backdrop itself is nearly clear. The
  // small fade sprite has to stretch over the whole width, so its aspect is not kept.
  Picture(screen, "Shade", Theme::Fade({0, 1}), Across(Anchor::TOP, 0, 480), Theme::INK.WithAlpha(0.6f))
      .preserveAspect = false;
  ConfettiShower(screen);
  auto& result = screen.Add<Controller>();
  result.uiAnim = screen.Require<UIAnim>();
  result.contentRtf = RectOf(Group(screen, "contentRtf"));
  // Takes the controller as a UIResultScreen, so `Controller` must derive from that.
  BuildRewards(result);
  const ButtonBar bar = BuildButtonBar(screen, "btnNext", "common.next", Icon::Play);
  result.btnHome = bar.home;
  result.btnReplay = bar.replay;
  result.btnNext = bar.onward;
  return result;
}

/// A block that is revealed `startY` above the middle, and then rises until it stands on its parent's upper edge.
/// The parent is lowered so that this leaves the block `top` below the top of the screen.
Widget& RisingBlock(Widget& content, std::string name, Vec2 size, float startY, float top) {
  // The stars, 170 high with a `top` of 134, get a drop of 304. Their rail moves down by 304, and
  // they start at 90 + 304 on it, which is 90 above the content's middle. Standing on the rail's
  // upper edge, they then cover 134 to 304 below the top.
  const float drop = top + size.y;
  // Both insets change by the same amount, so the rail is shifted and keeps its height.
  Widget& rail = Group(content, name + "Rail", Filling({.bottom = -drop, .top = drop}));
  return Group(rail, std::move(name), At(Anchor::CENTER, {0, startY + drop}, size));
}

// Lets a controller fade the whole block through one group.
CanvasGroupController& AddFader(Widget& block) {
  auto& fader = block.Add<CanvasGroupController>();
  fader.group = block.Add<CanvasGroup>();
  return fader;
}

/// An arch of three, with the middle one largest.
std::vector<Ref<GameObject>> BuildMainStars(Widget& block) {
  Halo(block, Sized(640, 640));
  std::vector<Ref<GameObject>> stars;
  for (int side = -1; side <= 1; ++side) {
    // The outer stars are smaller, sit 16 lower and lean outwards by 14 degrees.
    const Place place = CenteredAt(Anchor::CENTER, {side * 178, side == 0 ? 6 : -10});
    stars.push_back(StarRow(block, "Star", 1, side == 0 ? 190 : 150, place).front());
    // Turns the socket, which is the star's parent, so that the star and its empty place stay
    // aligned. The list runs from left to right.
    stars.back()->Parent()->GetTransform().SetLocalEulerAngles({0, 0, side * -14});
  }
  return stars;
}

UIAnim& BuildRampResult(Widget& root) {
  auto& result = BuildResult<UILevelCompleteController>(root, "UILevelCompleteRampMode");
  // The column's own size fitter, which this controller is given in addition to the layout group.
  result.rewardsSizeFilter = result.rewardsRtf->Require<ContentSizeFitter>();
  Widget& content = result.contentRtf->GetObject();

  // At rest the title covers 8 to 158 below the top, the stars 134 to 304 and the missions 312 to
  // 422. The ribbon thus overlaps the stars' block a little, and a change to one height or `top`
  // should be checked against the others.
  Widget& mainStars = RisingBlock(content, "mainStarsRtf", {540, 170}, 90, 134);
  result.mainMissionStars = BuildMainStars(mainStars);
  result.mainStarsRtf = RectOf(mainStars);
  result.mainStarsGroup = AddFader(mainStars);

  Widget& title = RisingBlock(content, "completeTitleRtf", RIBBON_SIZE, 260, TITLE_TOP - 8);
  Ribbon(title, "Ribbon", "result.complete", Theme::RED, {});
  result.completeTitleRtf = RectOf(title);

  Widget& subStars = RisingBlock(content, "subStarsRtf", {620, 110}, -80, 312);
  for (int i = 0; i < 2; ++i) {
    // Two rows of 52 in steps of 58 fill the block's height of 110 exactly.
    const Place place = Across(Anchor::TOP, -58.0f * i, 52);
    const auto [star, line] =
        AddMissionRow(subStars, "submissionTxt" + std::to_string(i), place, Theme::NAVY.WithAlpha(0.85f));
    result.subMissionStars.push_back(star);
    result.submissionTxt.push_back(line);
  }
  result.subStarsRtf = RectOf(subStars);
  result.subStarsGroup = AddFader(subStars);
  return *result.uiAnim;
}

UIAnim& BuildJumpResult(Widget& root) {
  auto& result = BuildResult<UIJumpSuccessController>(root, "UILevelCompleteJumpMode");
  // A plain group that is placed where it stays, without the rail that the ramp's blocks rise on.
  const Place top = At(Anchor::TOP, {0, -TITLE_TOP}, Vec2(RIBBON_SIZE.x, 330));
  Widget& title = Group(result.contentRtf->GetObject(), "completeTitleRtf", top);
  Halo(title, CenteredAt(Anchor::TOP, {0, -110}, Vec2(620)));
  Breathes(Picture(title, "Trophy", Icon::Trophy, CenteredAt(Anchor::TOP, {0, -104}, Vec2(200))).GetObject());
  Ribbon(title, "Ribbon", "result.jump", Theme::RED, At(Anchor::BOTTOM));
  result.completeTitleRtf = RectOf(title);
  return *result.uiAnim;
}

UIAnim& BuildJumpGameOver(Widget& root) {
  Widget& screen = Overlay(root, "UILevelOverJumpMode", 0.6f);
  auto& over = screen.Add<UIJumpBadController>();
  over.uiAnim = screen.Require<UIAnim>();

  // The ribbon is centred 10 below the card's upper edge, so much of it stands above the card.
  Widget& card = Card(screen, "Card", CenteredAt(Anchor::CENTER, {0, 50}, Vec2(680, 520)));
  PopsIn(card);
  Ribbon(card, "Ribbon", "result.failed", Theme::BLUE, CenteredAt(Anchor::TOP, {0, -10}));
  Picture(card, "Wreck", Icon::Crash, CenteredAt(Anchor::CENTER, {0, 70}, Vec2(220)));
  Paragraph(card, "Hint", "result.consolation", Across(Anchor::CENTER, -74, 56, 40), 38, WHITE);
  over.totalRewardTxt = CoinPill(card, "totalRewardTxt", At(Anchor::BOTTOM, {0, 44}, Vec2(360, 96)));
  over.totalRewardTxt->SetColor(Theme::AMBER);

  // The bar is on the screen and not on the card, and its buttons spring up by themselves. The
  // onward button is named and captioned as a skip here.
  const ButtonBar bar = BuildButtonBar(screen, "btnSkip", "result.skip", Icon::Skip);
  over.btnHome = bar.home;
  over.btnReplay = bar.replay;
  over.btnSkip = bar.onward;
  return *over.uiAnim;
}

}  // namespace

void BuildResultScreens(Widget& safeArea, UIInstance& ui) {
  ui.UILevelCompleteRampMode = BuildRampResult(safeArea);
  ui.UILevelCompleteJumpMode = BuildJumpResult(safeArea);
  ui.UILevelOverJumpMode = BuildJumpGameOver(safeArea);
}

}  // namespace sky
