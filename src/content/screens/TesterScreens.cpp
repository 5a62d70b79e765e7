/*
 * Builds the tester's screen, the older menus that it leads to, and the link between the tester's
 * switches and a play display. Sections are cards with a column of lines, whose controls are bound
 * to two components on the screen, to ad events or to scene loading. The tester's screen is built
 * whatever the debug mode; its main-menu button starts hidden and follows the debug listener's two
 * events. The play overlay differs: it is added only if debug mode is on at the time of the call.
 */
#include "content/screens/TesterScreens.h"

#include "ads/AdsManager.h"
#include "ads/AdsManagerUI.h"
#include "content/scenes/TestScene.h"
#include "content/screens/CoinCounter.h"
#include "content/screens/LevelListScreens.h"
#include "content/screens/MenuScreens.h"
#include "framework/UIAnim.h"
#include "platform/vehicle/CarHandling.h"
#include "platform/widgets/AnswersUnseen.h"
#include "shell/DebugMode.h"
#include "ui/screens/UIModeJumpController.h"
#include "ui/tester/LegacyMenu.h"
#include "ui/tester/TesterTools.h"

namespace sky {
namespace {

// Four sections and three gaps of 16 make a row 1808 wide. A line of 392 leaves 24 on either side
// of its card.
constexpr Vec2 SECTION_SIZE{440, 690};
constexpr Vec2 LINE_SIZE{392, 80};

/// A card with a heading. Returns its column of lines.
Widget& Section(Widget& row, std::string name, Words heading) {
  Widget& card = Card(row, std::move(name), Sized(SECTION_SIZE.x, SECTION_SIZE.y));
  Label(card, "heading", std::move(heading), Across(Anchor::TOP, -16, 64, 24), 44, Theme::TEAL);
  // The column starts 90 below the card's top, which leaves 600 for lines. The progress section
  // needs 538: five buttons of 80, a switch of 68 and five gaps of 14.
  return Column(card, "lines", At(Anchor::TOP, {0, -90}), 14);
}

Button& ButtonLine(Widget& lines, std::string name, Words words) {
  return SecondaryButton(lines, std::move(name), std::move(words), Sized(LINE_SIZE.x, LINE_SIZE.y));
}

// The group's name gets "Line" added, so that the control inside can have the bare name. The label
// gives up 144 units for that control; the padding field takes 132 of them.
Widget& LabelledLine(Widget& lines, const std::string& name, Words words) {
  Widget& line = Group(lines, name + "Line", Sized(LINE_SIZE.x, 68));
  Label(line, "Label", std::move(words), Filling({0, 0, 144, 0}), 30, WHITE, Anchor::LEFT);
  return line;
}

// The toggle itself carries `name`, which the ad switches rely on for their event names.
Toggle& SwitchLine(Widget& lines, const std::string& name, Words words, bool isOn = false) {
  return Switch(LabelledLine(lines, name, std::move(words)), name, At(Anchor::RIGHT), isOn);
}

// Both components are handed to Subscribe by address, so they have to be the ones that live on the
// screen, not temporaries.
void BuildProgress(Widget& lines, UnlockTester& tester, TestController& debug) {
  ButtonLine(lines, "UnlockChar", "tester.unlockChar").onClick.Subscribe(&tester, &UnlockTester::UnlockChar);
  ButtonLine(lines, "UnlockMode", "tester.unlockMode").onClick.Subscribe(&tester, &UnlockTester::UnlockMode);
  ButtonLine(lines, "UnlockAllSeasonLevels", "tester.unlockSeasons")
      .onClick.Subscribe(&debug, &TestController::UnlockAllSeasonLevels);
  ButtonLine(lines, "UnlockJumpLevel", "tester.unlockJumps")
      .onClick.Subscribe(&debug, &TestController::UnlockJumpLevel);
  ButtonLine(lines, "AddMoney", "tester.addMoney").onClick.Subscribe(&debug, &TestController::AddMoney);
  // Besides being shown, the switch is handed to the controller, which reads or sets it through
  // this field.
  debug.toggle = SwitchLine(lines, "toggle", "tester.debug", true);
}

void BuildPlaySettings(Widget& lines, UnlockTester& tester, TestController& debug) {
  std::vector<std::string> presets;
  // The entries keep the order of Presets(), so an index chosen in the box is also the index of
  // the preset.
  for (const CarBehavior& preset : CarBehavior::Presets()) presets.emplace_back(preset.name);
  debug.dropDown = DropdownBox(lines, "dropDown", std::move(presets), Sized(LINE_SIZE.x, LINE_SIZE.y));

  // One key serves as the widget's name and as its preference key, so the two cannot drift apart.
  const auto addSwitch = [&](const char* key, const char* words, void (UnlockTester::*handler)(bool)) {
    Toggle& toggle = SwitchLine(lines, key, words, true);
    toggle.GetObject().Add<ToggleTester>().prefKey = key;
    toggle.onValueChanged.Subscribe(&tester, handler);
  };
  addSwitch(UnlockTesterValues::TOP_UI_KEY, "tester.topUI", &UnlockTester::ShowHideTopUI);
  addSwitch(UnlockTesterValues::PLAY_UI_KEY, "tester.playUI", &UnlockTester::ShowHidePlayUI);
  addSwitch(UnlockTesterValues::LEFT_RIGHT_KEY, "tester.leftRight", &UnlockTester::ShowHideLeftRight);

  // The field is a number typed as text and starts at "0"; its handler is called at the end of an
  // edit, not at each keystroke.
  InputField& padding = InputBox(LabelledLine(lines, "padding", "tester.padding"), "paddingField", Literal("0"),
                                 At(Anchor::RIGHT, {}, Vec2(132, 68)));
  padding.GetObject().Add<InputFieldTester>().prefKey = UnlockTesterValues::PADDING_BOTTOM_KEY;
  padding.onEndEdit.Subscribe(&tester, &UnlockTester::OnSubmitUIPaddingBottom);
}

// These controls are tied to the ads code by name alone.
void BuildAdSwitches(Widget& lines) {
  struct Entry {
    std::string_view name;
    const char* words;
  };
  // The control's own name becomes the event name. A bound control therefore has to be named with
  // one of AdsManager's constants, and renaming it changes its event.
  const auto bind = [](Control& control) { control.GetObject().Add<AdsManagerUI>().eventName = control.Name(); };
  for (const Entry& entry :
       {Entry{AdsManager::TestForceBackupName, "tester.ads.force"},
        Entry{AdsManager::AdUseTestName, "tester.ads.testIds"}, Entry{AdsManager::AdUseBackupName, "tester.ads.backup"},
        Entry{AdsManager::AdUseBackupBannerInterName, "tester.ads.backupBanner"},
        Entry{AdsManager::AdUseBackupRewardInterName, "tester.ads.backupReward"}}) {
    bind(SwitchLine(lines, std::string(entry.name), entry.words));
  }
  // Two cells of 191 and a gap of 10 fill the line's 392, and two rows of 74 with the same gap
  // fill the height of 158.
  Widget& tests = Grid(lines, "tests", Sized(LINE_SIZE.x, 158), 2, {191, 74}, 10);
  bind(ButtonLine(tests, std::string(AdsManager::TestInterstitialName), "tester.ads.interstitial"));
  bind(ButtonLine(tests, std::string(AdsManager::TestVideoRewardName), "tester.ads.rewarded"));
  bind(ButtonLine(tests, std::string(AdsManager::TestMrecDefaultName), Literal("MREC")));
  // Calls AdsManager directly and is not bound by name, so this name can be chosen freely.
  ButtonLine(tests, "HideMrec", "tester.ads.hide").onClick.Subscribe(AdsManager::HideMrec);
}

// Builds the whole menu at once and returns its animation, which is what a button needs to lead to
// it.
UIAnim& BuildLegacyMenu(Widget& root) {
  Widget& screen = MenuScreen(root, "UILegacyMenu");
  ScreenTitle(screen, "tester.legacyMenu");
  screen.Add<MainMenu>();
  SecondaryButton(screen, "rateBtn", "rate.submit", At(Anchor::TOP_RIGHT, {-40, -32}), Icon::Heart)
      .onClick.Subscribe(MainMenu::Rate);
  Widget& board = Card(screen, "Board", At(Anchor::CENTER, {0, -84}, Vec2(1350, 620)));

  // The board holds two panels in the same place, this one and the level grid, and the screen
  // starts with the grid.
  Widget& chosen = Group(board, "chosenPanel");
  Paragraph(chosen, "hint", "tester.legacyMenu.hint", Across(Anchor::CENTER, 90, 160, 100), 44);
  Button& play = PrimaryButton(chosen, "playBtn", "common.play", At(Anchor::CENTER, {0, -110}), Icon::Play);
  play.keys = {Key::Enter};
  play.onClick.Subscribe([] { MainMenu::LoadScene(TEST_SCENE_BUILD_INDEX); });

  Widget& levels = Grid(board, "levelsPanel", {}, 5, {230, 250});
  for (int i = 0; i < MainMenu::LEVEL_COUNT; ++i) {
    // Names and labels count from 1 while the handler gets the index from 0: the tile "level1"
    // selects level 0.
    const std::string number = std::to_string(i + 1);
    Button& button = TileButton(levels, "level" + number, {}, Theme::BLUE);
    // `i` is copied, since the loop is over long before a tap.
    button.onClick.Subscribe([i] { MainMenu::LevelSelect(i); });
    Widget& tile = button.GetObject();
    Label(tile, "number", Literal(number), Across(Anchor::TOP, -16, 110), 88);
    tile.Add<LevelSelectButton>().lockImage =
        Picture(tile, "lockImage", Icon::Lock, At(Anchor::BOTTOM, {0, 34})).GetObject();
  }
  screen.Add<UIManager>().panels = {board, chosen, levels};

  auto& anim = screen.Require<UIAnim>();
  chosen.SetActive(false);
  // Puts the panels back once the screen has gone, so that the next opening starts from the grid
  // and the player does not see the change.
  anim.onHideCompleted.Subscribe(&screen, [&chosen, &levels] {
    chosen.SetActive(false);
    levels.SetActive(true);
  });
  return anim;
}

CanvasGroup& AddHidingGroup(Widget& widget) {
  widget.Add<AnswersUnseen>();
  // Takes a CanvasGroup that the widget already has, so that its alpha is not governed by two
  // groups.
  return widget.GetOrAdd<CanvasGroup>();
}

}  // namespace

// `mainMenu` must have a child "sideButtons" with at least one button in it, as the first one
// gives the new button its size.
void BuildTesterScreens(Widget& root, Widget& mainMenu) {
  Widget& screen = MenuScreen(root, "UITester");
  ScreenTitle(screen, "tester.title");
  BuildCoinCounter(screen);
  auto& tester = screen.Add<UnlockTester>();
  auto& debug = screen.Add<TestController>();

  Widget& row = Row(screen, "sections", At(Anchor::CENTER, {0, -84}), 16);
  BuildProgress(Section(row, "progress", "tester.progress"), tester, debug);
  BuildPlaySettings(Section(row, "play", "tester.play"), tester, debug);
  BuildAdSwitches(Section(row, "ads", "tester.ads"));
  Widget& scenes = Section(row, "scenes", "tester.scenes");
  ButtonLine(scenes, "testScene", "tester.testScene").onClick.Subscribe([] {
    MainMenu::LoadScene(TEST_SCENE_BUILD_INDEX);
  });
  // The two older menus are built here, under the same root, before their buttons are linked.
  LeadTo(ButtonLine(scenes, "legacyMenu", "tester.legacyMenu"), &BuildLegacyMenu(root));
  LeadTo(ButtonLine(scenes, "legacyGrid", "tester.legacyGrid"), BuildLegacyLevelGrid(root).UIAnim.Get());

  Widget& column = *mainMenu.Find("sideButtons");
  // Measured before the new button joins the column, so that it matches those already there.
  const Vec2 size = RectOf(*column.Children().front()).Size();
  Button& open = ColorButton(column, "btnTester", "tester.title", Theme::SLATE, Sized(size.x, size.y), Icon::Wrench);
  LeadTo(open, &screen.Require<UIAnim>());
  Widget& entry = open.GetObject();
  // First in the column, but out of sight until debug mode is reported on.
  entry.SetSiblingIndex(0);
  entry.SetActive(false);
  // The listener sits on the root and not on the entry, which starts inactive.
  auto& listener = root.Add<DebugModeListenner>();
  listener.debugIsOn.Subscribe(&entry, [&entry] { entry.SetActive(true); });
  listener.debugIsOff.Subscribe(&entry, [&entry] { entry.SetActive(false); });
}

void AddTesterOverlay(Widget& topBar, Widget& carControls) {
  // Asked once for this display: turning debug mode on later does not add the overlay to it.
  if (!DebugMode::IsOn()) return;
  // The overlay goes on the parent, outside the two parts that it hides, so `topBar` must already
  // have one.
  auto& overlay = topBar.Parent()->Add<UIUnlockTesterController>();
  overlay.topUIGroup = AddHidingGroup(topBar);
  overlay.playUIGroup = AddHidingGroup(carControls);
  overlay.safeAreaRect = RectOf(carControls);
  // Both buttons may lie at any depth, but have to exist and carry a HoldButton. The overlay gets
  // their icons, not the buttons.
  overlay.btnLeft = IconOf(carControls.FindDeep("btnLeft")->Require<HoldButton>());
  overlay.btnRight = IconOf(carControls.FindDeep("btnRight")->Require<HoldButton>());
}

}  // namespace sky
