/*
 * Builds the screens on which a level is chosen: the season list, the jump list, the popup with a
 * level's missions and the older grid. Each list gets a container and a tile template, and its
 * controller makes the tiles; the three tile builders share LevelTile. Opening a season updates
 * the season card and the unlock guide through onSeasonOpened, and opening a level updates the
 * popup through onLevelOpened. BuildLevelLists needs ui.UISelectMode to be set already, because
 * its screens read it while they are built.
 */
#include "content/screens/LevelListScreens.h"

#include "ads/AdmobNativeUI.h"
#include "content/screens/CoinCounter.h"
#include "content/screens/MenuScreens.h"
#include "content/screens/ServiceScreens.h"
#include "framework/UIAnim.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "platform/localization/Localization.h"
#include "platform/tween/Tween.h"
#include "ui/UIInstance.h"
#include "ui/screens/LevelButtons.h"
#include "ui/screens/SeasonWidgets.h"
#include "ui/screens/UILevelDetailController.h"
#include "ui/screens/UIModeJumpController.h"
#include "ui/screens/UIModeRampController.h"

namespace sky {
namespace {

constexpr Vec2 LEVEL_TILE{236, 290};
constexpr Vec2 BOARD_SIZE{1790, 690};
// Five stars a level: up to three from the main missions and one from each of the two others. The
// same numbers set how many mission rows there are.
constexpr int STARS_A_LEVEL = 5, MAIN_STARS = 3;

// These three looks are shared by the tile kinds, so a colour means the same state in every list.
SpritePtr UnlockedTile() { return Theme::TileSurface(Theme::BLUE); }
SpritePtr HighestTile() { return Theme::TileSurface(Theme::AMBER); }
SpritePtr LockedTile() { return Theme::TileSurface(Theme::SLATE); }

/// The panel that fills a list's screen below its title.
Widget& Board(Widget& screen, std::string name, float width = BOARD_SIZE.x) {
  return Card(screen, std::move(name), At(Anchor::CENTER, {0, -84}, Vec2(width, BOARD_SIZE.y)));
}

/// A numbered tile that pops in.
template <class Controller>
Controller& LevelTile(GameObject& object) {
  RectOf(object).Pin(Anchor::CENTER, {}, LEVEL_TILE);
  auto& level = object.Add<Controller>();
  // The button is a child that fills the tile, so the tile's own transform is free for the scaling
  // below.
  level.btn = TileButton(object, "btn", Filling());
  Widget& tile = level.btn->GetObject();
  level.levelTxt = Label(tile, "levelTxt", "", Across(Anchor::TOP, -8, 110, 16), 88);
  level.lockGO = Picture(tile, "lockGO", Icon::Lock, At(Anchor::BOTTOM, {0, 22}, Vec2(68))).GetObject();
  // Decided at compile time. A controller that does not derive from ShakingLevelButton need not
  // have these fields, and its builder sets the look itself.
  if constexpr (std::derived_from<Controller, ShakingLevelButton>) {
    level.btnAva = tile.Require<Image>();
    level.spriteUnlock = UnlockedTile();
    level.spriteHighest = HighestTile();
    level.spriteLock = LockedTile();
  }
  // Set before the tween, which grows the tile from here to full size in 0.2 seconds. OutBack goes
  // a little past 1 and settles back.
  object.GetTransform().SetLocalScale(Vec3(0.6f));
  Tweens::Scale(object.GetTransform(), 1, 0.2f).SetEase(Ease::OutBack);
  return level;
}

void BuildSeasonTile(GameObject& object) {
  auto& level = LevelTile<LevelRampBtnController>(object);
  Widget& tile = level.btn->GetObject();
  // Read when the tile is built, so a tile shows the car that was selected at that time and does
  // not follow a later change.
  level.spriteCarUnlock =
      GameDataManager::Instance()->GetItemAvatar(ItemType::Car, UserDataManager::Instance()->GetCurrentCar());
  level.spriteCarLock = IconSprite(Icon::Cone);
  level.iconCar = Picture(tile, "iconCar", nullptr, At(Anchor::CENTER, {0, -14}, Vec2(180, 100)));
  level.starsContainer = Plate(tile, "starsContainer", Across(Anchor::BOTTOM, 24, 54, 12));
  level.stars = StarRow(*level.starsContainer, "stars", STARS_A_LEVEL, 39);
}

void BuildJumpTile(GameObject& object) {
  Widget& tile = LevelTile<LevelJumpBtnController>(object).btn->GetObject();
  Picture(tile, "Icon", Icon::Ramp, At(Anchor::CENTER, {0, -14}, Vec2(96)));
}

void BuildLegacyTile(GameObject& object) {
  auto& level = LevelTile<LevelButtonController>(object);
  level.buttonImg = level.btn->Require<Image>();
  // The order counts, since the array holds no names: locked is 0, highest is 1 and unlocked is 2.
  level.stateSprites = {LockedTile(), HighestTile(), UnlockedTile()};
  Picture(level.btn->GetObject(), "Icon", Icon::Flag, At(Anchor::CENTER, {0, -14}, Vec2(96)));
}

/// Five tiles across and two down; more of them scroll.
Widget& TileGrid(Widget& board, std::string name, Insets insets) {
  Widget& grid = ScrollGrid(board, std::move(name), Filling(insets), LEVEL_TILE, 22);
  // Five tiles of 236 with gaps of 22 take 1268 units. Both kinds of board leave 1306: 1790 - 464
  // - 20 for the seasons and 1350 - 44 for the others. Two rows take 602 of the 642 left in
  // height.
  grid.Require<LayoutGroup>().columns = 5;
  grid.Require<LayoutGroup>().alignment = Anchor::TOP_LEFT;
  return grid;
}

/// A picture of any shape, cropped to fill a frame. The image's grandparent is the frame.
Image& FramedPicture(Widget& parent, std::string name, Place place) {
  Widget& frame = Group(parent, name + "Frame", place);
  Widget& window = Group(frame, "Window", Filling(Insets::All(6)));
  window.Add<RectMask>();
  // As high as the window but 1600 wide, more than any frame made here. A picture that keeps its
  // shape is thus bounded by its height, and the mask cuts its sides. In the 340 x 330 frame the
  // window is 328 x 318.
  Image& image = Picture(window, std::move(name), nullptr, Sized(1600, RectOf(window).Size().y));
  // Outside the window, so the mask does not cut it. BuildSeasonCard finds it by the name "Rim".
  Picture(frame, "Rim", Theme::RoundedRim(20, 9), Filling());
  return image;
}

void BuildSeasonCard(Widget& board, UIModeRampController& list) {
  Widget& card = Group(board, "SeasonCard", CenteredAt(Anchor::LEFT, {245, 0}, Vec2(340, 510)));
  auto& season = card.Add<SeasonBtnController>();
  season.seasonTxt = Label(card, "seasonTxt", "", Across(Anchor::TOP, 0, 70), 50);
  season.seasonAvaImg = FramedPicture(card, "seasonAvaImg", At(Anchor::CENTER, {0, 6}, Vec2(340, 330)));
  season.seasonBorder = card.FindDeep("Rim")->Require<Image>();
  season.seasonStarTxt = IconPill(card, "seasonStarTxt", Icon::Star, At(Anchor::BOTTOM, {0, 4}, Vec2(260, 68)));
  // One card serves all the seasons and is set up anew each time one is opened. Init must come
  // first, because the call after it takes no season and works on the one that was just set.
  list.onSeasonOpened.Subscribe(&season, [&season, &list](int seasonID) {
    season.Init(seasonID, list);
    season.OnRampSeasonButtonSelected();
  });
}

void BuildUnlockGuide(Widget& screen, UIModeRampController& list) {
  Widget& board = Board(screen, "unlockGuide", 1400);
  auto& guide = board.Add<PanelUnlockGuide>();
  list.unlockGuide = guide;
  guide.seasonAva = FramedPicture(board, "seasonAva", At(Anchor::LEFT, {48, 0}, Vec2(600, 590)));
  // Centred on the picture: 48 + 600 / 2 = 348.
  Picture(board, "Lock", Icon::Lock, CenteredAt(Anchor::LEFT, {348, 0}, Vec2(220)));

  Widget& words = Group(board, "Words", Filling({690, 48, 48, 48}));
  Label(words, "heading", "season.locked", Across(Anchor::TOP, 0, 90), 64);
  Paragraph(words, "hint", "season.locked.hint", Across(Anchor::TOP, -100, 110), 36);
  guide.unlockPriceTxt = IconPill(words, "unlockPriceTxt", Icon::Star, At(Anchor::CENTER, {0, 0}, Vec2(320, 120)));
  Text& owned = Label(words, "ownedStars", "season.locked.owned", Across(Anchor::BOTTOM, 148, 60), 38, Theme::TEAL);
  // The count is read anew at each opening, so stars won since then are included. The key stays
  // the one that the label was built with; only its argument changes.
  list.onSeasonOpened.Subscribe(&owned, [&text = owned.Require<LocalizedText>()] {
    text.SetKey(text.GetKey(), {std::to_string(UserDataManager::Instance()->GetTotalAllRampSeasonStar())});
  });
  Button& ok = PrimaryButton(words, "okBtn", "common.ok", At(Anchor::BOTTOM));
  ok.keys = {Key::Enter};
  // Reads the mode screen while building, through the UIInstance above this screen. The screen
  // must therefore already hang under it.
  LeadTo(ok, screen.GetInParents<UIInstance>()->UISelectMode.Get());
}

UIModeRampController& BuildSeasonList(Widget& root, UIAnim* modes) {
  Widget& screen = MenuScreen(root, "UIModeRamp", modes);
  auto& list = screen.Add<UIModeRampController>();
  list.UIAnim = screen.Require<UIAnim>();
  list.UIAnim->onHideCompleted.Subscribe(&list, &UIModeRampController::OnHideComplete);
  list.title = ScreenTitle(screen, "");
  BuildCoinCounter(screen);

  Widget& board = Board(screen, "levelsContainer");
  list.levelsContainer = board;
  // The season card is centred at 245 and 340 wide, so it ends at 415. The tiles start at 464,
  // which leaves 49 between them.
  list.levelsBtnContainer = TileGrid(board, "levelsBtnContainer", {464, 22, 20, 26});
  list.levelRampPrefab = {"level", BuildSeasonTile};
  BuildSeasonCard(board, list);
  BuildUnlockGuide(screen, list);
  return list;
}

Widget& PlainTileBoard(Widget& screen, std::string name) {
  return TileGrid(Board(screen, "Board", 1350), std::move(name), {22, 22, 22, 26});
}

UIModeJumpController& BuildJumpList(Widget& root, UIAnim* modes) {
  Widget& screen = MenuScreen(root, "UIModeJump", modes);
  ScreenTitle(screen, "mode.carJump");
  auto& list = screen.Add<UIModeJumpController>();
  list.UIAnim = screen.Require<UIAnim>();
  list.levelsBtnContainer = PlainTileBoard(screen, "levelsBtnContainer");
  list.levelJumpPrefab = {"level", BuildJumpTile};
  return list;
}

/// A mission's line after the stars that it gives. A row with no line is not shown.
Text& MissionRow(Widget& column, std::string name, int stars) {
  Widget& row = Plate(column, name + "Row", Sized(940, 66), Theme::INK.WithAlpha(0.6f), 20);
  StarRow(row, "stars", stars, 48, At(Anchor::LEFT, {18, 0}), stars);
  Text& text = Paragraph(row, std::move(name), "", Filling({190, 0, 20, 0}), 36, WHITE, Anchor::LEFT);
  // A row with an empty line takes no room in the column. This handler alone brings a row back, so
  // it has to run for a text whose row is switched off.
  text.onLayoutDirty.Subscribe(&row, [&row, &text] { row.SetActive(!text.GetText().empty()); });
  row.SetActive(false);
  return text;
}

UILevelDetailController& BuildLevelDetail(Widget& root) {
  Widget& card = MenuPopup(root, "UILevelDetail", "", {1040, 720});
  auto& detail = card.Add<UILevelDetailController>();
  detail.UIAnim = card.Require<UIAnim>();
  detail.title = card.FindDeep("titleText")->Require<Text>();
  // Leads to no other screen: the popup just closes over whatever is below.
  LeadTo(CloseButton(card, "closeButton"), nullptr);

  Text& name = Label(card, "levelName", "", Across(Anchor::TOP, -66, 70, 60), 48, Theme::TEAL);
  detail.onLevelOpened.Subscribe(&name, [&name](int season, int level) {
    // The result is used without a check, so the event must carry a season and level that the
    // catalogue holds.
    name.SetText(GameDataManager::Instance()->GetRampLevelData(season, level)->name);
  });
  // Five rows of 66 with gaps of 10 take 370 of these 390 units.
  Widget& missions = Column(card, "missions", Across(Anchor::TOP, -146, 390), 10);
  for (int i = 0; i < STARS_A_LEVEL; ++i) {
    const bool isMain = i < MAIN_STARS;
    auto& texts = isMain ? detail.mainMissionTxt : detail.subMissionTxt;
    const std::string field = isMain ? "mainMissionTxt" : "subMissionTxt";
    // For i = 0, 1, 2 the main rows show 3, 2 and 1 stars; for i = 3 and 4 the others show 1 each.
    // The size is read before the row is added, so the names count from 0 in each group:
    // mainMissionTxt0 to 2, then subMissionTxt0 and 1.
    texts.emplace_back(MissionRow(missions, field + std::to_string(texts.size()), isMain ? MAIN_STARS - i : 1));
  }

  detail.playBtn =
      PrimaryButton(card, "playBtn", "common.play", At(Anchor::BOTTOM, {0, 36}, Vec2(460, 130)), Icon::Play);
  detail.playBtn->keys = {Key::Enter};
  // Hangs below the card: the offset is the banner's height and 30 more, which leaves a gap of 30
  // under the card's edge.
  detail.nativeBanner = BuildNativeAd(card, "nativeBanner", NativeAdShape::Banner, "LevelDetail",
                                      At(Anchor::BOTTOM, {0, -30 - NATIVE_BANNER_SIZE.y}));
  return detail;
}

}  // namespace

void BuildLevelLists(Widget& root, UIInstance& ui) {
  ui.UIModeRamp = BuildSeasonList(root, ui.UISelectMode.Get());
  ui.UIModeJump = BuildJumpList(root, ui.UISelectMode.Get());
  ui.UILevelDetail = BuildLevelDetail(root);
}

// Not part of BuildLevelLists and not stored in UIInstance: the caller gets the controller and
// decides how the screen is opened.
LevelSelectionController& BuildLegacyLevelGrid(Widget& root) {
  Widget& screen = MenuScreen(root, "UILevelSelection");
  ScreenTitle(screen, "tester.legacyGrid");
  auto& grid = screen.Add<LevelSelectionController>();
  grid.UIAnim = screen.Require<UIAnim>();
  grid.levelsPanel = PlainTileBoard(screen, "levelsPanel");
  grid.levelBtnPrefab = {"level", BuildLegacyTile};
  return grid;
}

}  // namespace sky
