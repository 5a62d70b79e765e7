/*
 * Builds the pause, revive, repair and fail cards that show over a play scene, and hands them to
 * their controllers. Each builder makes a card, adds the controller to it, then fills the
 * controller's fields with the buttons, texts and animation it creates. Templates share a layout
 * between controllers that have fields of the same names. Some fields of `ui` take the controller
 * and the pause ones take its UIAnim, so the return types of the builders differ.
 */
#include "content/screens/results/PlayOverlays.h"

#include "content/screens/MenuPopups.h"
#include "content/screens/results/Festive.h"
#include "framework/UIAnim.h"
#include "platform/localization/Localization.h"
#include "shell/ProcessController.h"
#include "ui/ScreenParts.h"
#include "ui/UIInstance.h"
#include "ui/popups/UIPauseBase.h"
#include "ui/popups/UIRepairCarController.h"
#include "ui/popups/UIReviveController.h"
#include "ui/results/UILevelFailController.h"

namespace sky {
namespace {

constexpr int FAIL_SCREEN_SORT_ORDER = 5;  // over the display, under the lasting screens

/// The column of buttons, `x` from the card's middle.
template <class Controller>
Controller& BuildPause(Widget& root, std::string name, Vec2 size, float x) {
  // The controller sits on the card itself, next to the UIAnim that it is given, and so
  // `pause.GetObject()` is the card for callers that add more to it.
  Widget& card = OverlayCard(root, std::move(name), size);
  Title(card, "pause.title");
  auto& pause = card.Add<Controller>();
  pause.uiAnim = card.Require<UIAnim>();

  Widget& buttons = Column(card, "Buttons", At(Anchor::CENTER, {x, -22}), 28);
  pause.btnResume = OnEscape(PrimaryButton(buttons, "btnResume", "pause.resume", Sized(480, 150), Icon::Play));
  pause.btnRestart = SecondaryButton(buttons, "btnRestart", "pause.restart", Sized(480, 116), Icon::Restart);
  Widget& lastRow = Row(buttons, "LastRow", Sized(480, 116), 20);
  // The row is 480 wide like the buttons above it: 344 and the gap of 20 leave 116 for the
  // settings button.
  pause.btnHome = SecondaryButton(lastRow, "btnHome", "common.home", Sized(344, 116), Icon::Home);
  SettingsButton(lastRow, {});
  return pause;
}

UIAnim& BuildRampPause(Widget& root) {
  // The card is 1380 wide, so its middle is at 690 and the buttons, centred 400 further right, run
  // from 850 to 1330. The well runs from 50 to 800, which leaves 50 between the two and at both
  // sides.
  auto& pause = BuildPause<UIPauseRampController>(root, "uiPauseRamp", {1380, 680}, 400);
  Widget& well = Plate(pause.GetObject(), "Missions", At(Anchor::LEFT, {50, -22}, Vec2(750, 534)));
  const auto heading = [&well](const char* key, float y) {
    Label(well, "Heading", key, Across(Anchor::TOP, y, 48, 28), 34, Theme::TEAL, Anchor::LEFT);
  };
  const auto row = [&well](const std::string& name, float y) {
    return AddMissionRow(well, name, Across(Anchor::TOP, y, 68, 20), Theme::SLATE);
  };

  heading("pause.mainMission", -14);
  // The first star is for the easiest threshold, which is the last.
  for (int i = 0; i < 3; ++i) {
    // Rows are 68 high in steps of 78. The main ones end 290 below the well's top, and the second
    // heading starts at 312.
    const auto [star, line] = row("mainMissionTxt" + std::to_string(2 - i), -66 - 78 * i);
    pause.mainMissionStars.push_back(star);
    pause.mainMissionTxt.insert(pause.mainMissionTxt.begin(), line);
  }
  heading("pause.subMissions", -312);
  for (int i = 0; i < 2; ++i) {
    const auto [star, line] = row("subMissionTxt" + std::to_string(i), -364 - 78 * i);
    // Unlike the main missions, star i and line i share a row here.
    pause.subMissionStars.push_back(star);
    pause.subMissionTxt.push_back(line);
  }
  return *pause.uiAnim;
}

/// A ring that runs down round the seconds. When they are up, the popup reads as a game over.
template <class Controller>
Controller& BuildRevive(Widget& root, std::string name, const char* titleKey, const char* hintKey, Icon icon) {
  Widget& card = OverlayCard(root, std::move(name), {780, 700});
  auto& revive = card.Add<Controller>();
  revive.uiAnim = card.Require<UIAnim>();
  revive.timer = card.Add<Brackwater::Shared::Base::TimerController>();
  auto& title = Title(card, titleKey, Theme::RED).template Require<LocalizedText>();

  const Vec2 middle{0, 125};
  // The card has two faces, Counting and Over, and `show` below switches between them. What
  // belongs to one face must be a child of its group. The title and the revive button are on the
  // card, so `show` does not hide them.
  Widget& counting = Group(card, "Counting");
  Halo(counting, CenteredAt(Anchor::CENTER, middle, Vec2(520)));
  Plate(counting, "Dial", CenteredAt(Anchor::CENTER, middle, Vec2(292)), Theme::INK, 146);
  Image& ring = FillRing(counting, "Ring", CenteredAt(Anchor::CENTER, middle, Vec2(272)), Theme::AMBER);
  // The image that fills lies inside the ring's track, and this colours the track that shows as
  // the amber runs down.
  ring.GetObject().Parent()->Require<Image>().SetColor(Theme::SLATE);
  revive.currentTxt = Label(counting, "currentTxt", "", CenteredAt(Anchor::CENTER, middle, Vec2(180)), 130);
  Breathes(
      Picture(counting, "Prize", icon, CenteredAt(Anchor::CENTER, middle + Vec2(125, -90), Vec2(120))).GetObject());
  Paragraph(counting, "Hint", hintKey, Across(Anchor::CENTER, -72, 90, 40), 36, WHITE);

  Widget& over = Group(card, "Over");
  // The wreck springs up at the moment the time runs out, since that is when its group becomes
  // active.
  PopsIn(Picture(over, "Wreck", Icon::Crash, CenteredAt(Anchor::CENTER, middle, Vec2(280))).GetObject());
  Paragraph(over, "Hint", "revive.overHint", Across(Anchor::CENTER, -84, 100, 40), 38, WHITE);

  revive.btnRevive = AdButton(card, "btnRevive", "revive.revive", CenteredAt(Anchor::BOTTOM, {0, 160}, Vec2(500, 124)));
  // The subscriptions below keep copies of this after the function has returned. The captures by
  // reference hold because `ring`, `counting`, `over` and `title` are references to widgets and
  // components. A plain local used in here would dangle. `titleKey` is copied as a pointer, so
  // callers must pass a string that lasts, such as a literal.
  const auto show = [&, titleKey](float share) {
    ring.SetFillAmount(share);
    counting.SetActive(share > 0);
    over.SetActive(share <= 0);
    // The timer calls this at every change, so the key is set just when the face has changed.
    if (const char* key = share > 0 ? titleKey : "revive.over"; title.GetKey() != key) title.SetKey(key);
  };
  // Sets the first state, as both groups start out active.
  show(1);
  // Turns the card back to a full count once it is out of sight, so that the next opening does not
  // start on the game over face.
  revive.uiAnim->onHideCompleted.Subscribe(&card, [show] { show(1); });
  // The timer reports what is left, which is turned into a share: 2 left of 5 fills 0.4 of the
  // ring.
  revive.timer->onChange.Subscribe(&card, [show, timer = revive.timer](float left) { show(left / timer->maxValue); });
  return revive;
}

/// Side by side along the card's foot.
template <class Controller>
void AddHomeAndRestart(Controller& screen) {
  // The buttons are 330 wide and centred 178 to either side, which leaves 26 between them.
  // Together they span 686, so a card must be wider than that.
  const auto place = [](float x) { return CenteredAt(Anchor::BOTTOM, {x, 110}, Vec2(330, 120)); };
  screen.btnHome = OnEscape(SecondaryButton(screen.GetObject(), "btnHome", "common.home", place(-178), Icon::Home));
  screen.btnRestart = PrimaryButton(screen.GetObject(), "btnRestart", "pause.restart", place(178), Icon::Restart);
}

UIReviveController& BuildRampRevive(Widget& root) {
  auto& revive = BuildRevive<UIReviveController>(root, "uiReviveRamp", "revive.title", "revive.hint", Icon::Heart);
  AddHomeAndRestart(revive);
  return revive;
}

UIReviveJumpModeController& BuildJumpRevive(Widget& root) {
  auto& revive =
      BuildRevive<UIReviveJumpModeController>(root, "uiReviveJump", "revive.timeUp", "revive.timeHint", Icon::Clock);
  // Esc turns the offer down here, while on the ramp popup it goes home.
  revive.btnSkip = OnEscape(QuietButton(revive.GetObject(), "btnSkip", "common.noThanks", At(Anchor::BOTTOM, {0, 14})));
  return revive;
}

UIRepairCarController& BuildRepair(Widget& root) {
  Widget& card = OverlayCard(root, "uiRepairCarController", {920, 620});
  // The game runs on behind it.
  card.Find("Backdrop")->Require<Image>().SetAlpha(0.35f);
  Title(card, "repair.title", Theme::RED);
  auto& repair = card.Add<UIRepairCarController>();
  repair.uiAnim = card.Require<UIAnim>();

  Halo(card, CenteredAt(Anchor::CENTER, {0, 105}, Vec2(420)), Theme::TEAL);
  Picture(card, "Car", Icon::Car, CenteredAt(Anchor::CENTER, {-20, 105}, Vec2(260)));
  Breathes(Picture(card, "Wrench", Icon::Wrench, CenteredAt(Anchor::CENTER, {125, 150}, Vec2(150)), Theme::AMBER)
               .GetObject());
  Paragraph(card, "Hint", "repair.hint", Across(Anchor::CENTER, -66, 100, 50), 38, WHITE);

  repair.btnCash = PriceButton(card, "btnCash", "", At(Anchor::BOTTOM, {-205, 50}, Vec2(380, 124)));
  // The button is built with an empty caption, and this gives the controller the text to write the
  // price into.
  repair.priceTxt = CaptionOf(*repair.btnCash);
  repair.btnAds = AdButton(card, "btnAds", "repair.free", At(Anchor::BOTTOM, {205, 50}, Vec2(380, 124)));
  repair.btnClose = CloseButton(card, "btnClose");
  PopsIn(repair.btnClose->GetObject());

  // Hangs under the card: its top edge is 18 below the card's foot. The radius is half the height,
  // which makes it a pill.
  Widget& notice = Plate(card, "Notice", CenteredAt(Anchor::BOTTOM, {0, -56}, Vec2(640, 76)), Theme::RED, 38);
  Label(notice, "noticeText", "repair.short", Filling(Insets::Sides(30, 4)), 40);
  repair._canvasGroupController = notice.Add<CanvasGroupController>();
  // The controller fades through this group, so the plate and its words go together.
  repair._canvasGroupController->group = notice.Add<CanvasGroup>();
  return repair;
}

}  // namespace

void BuildPlayOverlays(Widget& safeArea, UIInstance& ui) {
  ui.uiRepairCarController = BuildRepair(safeArea);
  ui.uiReviveRamp = BuildRampRevive(safeArea);
  ui.uiReviveJump = BuildJumpRevive(safeArea);
  BuildResultScreens(safeArea, ui);
  BuildPrizeScreens(safeArea, ui);
  ui.uiPauseRamp = BuildRampPause(safeArea);
  ui.uiPauseJump = BuildPause<UIPauseJumpController>(safeArea, "uiPauseJump", {640, 600}, 0).uiAnim;
  ui.uiPauseSPCity = BuildPause<UIPauseSPCityController>(safeArea, "uiPauseSPCity", {640, 600}, 0).uiAnim;
}

void BuildLevelFailScreen(GameObject& sceneRoot) {
  // The scene gets a canvas of its own for this card, and no field of `ui` refers to it.
  Widget& card = OverlayCard(ScreenCanvas(sceneRoot, "FailCanvas", FAIL_SCREEN_SORT_ORDER), "UILevelFail", {780, 560});
  Title(card, "revive.over", Theme::RED);
  Picture(card, "Wreck", Icon::Crash, CenteredAt(Anchor::CENTER, {0, 60}, Vec2(260)));
  AddHomeAndRestart(card.Add<UILevelFailController>());
}

}  // namespace sky
