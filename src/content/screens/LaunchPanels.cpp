/*
 * Builds the panel that stands beside the opening ad, in two kinds, and the panel that offers an
 * update. Both kinds start with BuildActionCard, which sets the screen in the base LaunchSplash
 * and returns the card to fill. The widgets are then stored in the splash's fields, and reacting
 * to them is left to the splash. The update panel has its own canvas and does not depend on a
 * splash.
 */
#include "content/screens/LaunchPanels.h"

#include "content/screens/kit/Kit.h"
#include "startup/AdsSplash.h"
#include "startup/AdsSplashController.h"
#include "startup/InAppUpdate.h"

namespace sky {
namespace {

struct Brand {
  const char* name;
  Icon emblem;
  Color color;
};

// Six brands fill two rows of three. Their order here is the order of the tiles and of the
// splash's brandItems.
constexpr Brand BRANDS[] = {
    {"Zephra", Icon::Wing, Theme::BLUE},   {"Voltaro", Icon::Bolt, Theme::AMBER},
    {"Kestrum", Icon::Shield, Theme::RED}, {"Orvane", Icon::Steering, Theme::GREEN},
    {"Drayko", Icon::Flag, Theme::VIOLET}, {"Tazzel", Icon::Gauge, Color::Hex(0xFF7A2F)},
};

/// The card stands on the right; the MREC takes the left.
Widget& BuildActionCard(Widget& canvas, LaunchSplash& splash, Words title, float height) {
  Widget& screen = Group(canvas, "actionScreen");
  splash.actionScreen = screen;
  Backdrop(screen);
  // 860 wide and centred 290 to the right, so its left edge is 140 left of the middle.
  Widget& card = Card(screen, "Card", At(Anchor::CENTER, {290, 0}, Vec2(860, height)));
  Title(card, std::move(title));
  return card;
}

BrandItemController& BuildBrandItem(Widget& grid, const Brand& brand) {
  Button& button = TileButton(grid, brand.name, {});
  Widget& tile = button.GetObject();
  // A corner radius of 64, half of the side of 128, makes the plate a disc.
  Widget& disc = Plate(tile, "Emblem", At(Anchor::TOP, {0, -22}, Vec2(128)), brand.color, 64);
  Picture(disc, "Icon", brand.emblem, Sized(88, 88));
  // Literal shows the name as it stands; a plain string would be taken as a text key, like the
  // others here.
  Label(tile, "Name", Literal(brand.name), Across(Anchor::BOTTOM, 16, 52, 14), 38);

  auto& item = tile.Add<BrandItemController>();
  item.btn = button;
  item.itemBG = tile.Require<Image>();
  item.unselectSprite = Theme::TileSurface();
  item.selectedSprite = Theme::TileSurface(Theme::TEAL.Shaded(0.72f));
  // Stands out 10 units past the tile's corner.
  item.tickGO = Picture(tile, "tickGO", Icon::TickOn, At(Anchor::TOP_RIGHT, {10, 10}, Vec2(68))).GetObject();
  return item;
}

}  // namespace

void BuildLaunchPanel(Widget& canvas, AdsSplashController& splash) {
  Widget& card = BuildActionCard(canvas, splash, "launch.brands", 820);
  // Two rows of 228 end 546 below the card's top, not counting the gap between them. The confirm
  // button starts at 820 - 216 = 604, so a third row would run into it.
  Widget& grid = Grid(card, "brandItems", At(Anchor::TOP, {0, -90}), 3, {244, 228});
  for (const Brand& brand : BRANDS) {
    BrandItemController& item = BuildBrandItem(grid, brand);
    // The links go both ways: the item can report a choice to the splash, and the splash can reach
    // all the items.
    item.adsSplashController = splash;
    splash.brandItems.push_back(item);
  }
  // The confirm button comes late, and then takes the hint's place.
  const Place slot = At(Anchor::BOTTOM, {0, 100}, Vec2(440, 116));
  // Lies from 112 to 204 above the card's bottom and is 400 wide, so the button, from 100 to 216
  // and 440 wide, covers it fully.
  Paragraph(card, "Hint", "launch.brands.hint", At(Anchor::BOTTOM, {0, 112}, Vec2(400, 92)), 34);
  splash.confirmBtn = PrimaryButton(card, "confirmBtn", "launch.confirm", slot);
  splash.autoCloseTxt = Paragraph(card, "autoCloseTxt", "", Across(Anchor::BOTTOM, 28, 50, 40), 32);
}

void BuildLaunchPanel(Widget& canvas, AdsSplash& splash) {
  Widget& card = BuildActionCard(canvas, splash, "launch.year", 640);
  Widget& well = Plate(card, "Year", At(Anchor::TOP, {0, -110}, Vec2(290, 140)));
  splash.yearSelectContent = Label(well, "yearSelectContent", "", Filling(), 80, Theme::AMBER);
  const Vec2 size(220, 116);
  // The captions of both buttons start empty and are handed to the splash as fields below. Each
  // button ends 44 + 220 = 264 from its edge of the card, which leaves 21 to the year's plate.
  splash.yearPrevButton = SecondaryButton(card, "yearPrevButton", "", At(Anchor::TOP_LEFT, {44, -122}, size));
  splash.yearNextButton = SecondaryButton(card, "yearNextButton", "", At(Anchor::TOP_RIGHT, {-44, -122}, size));
  splash.yearPrevButtonContent = CaptionOf(*splash.yearPrevButton);
  splash.yearNextButtonContent = CaptionOf(*splash.yearNextButton);

  // One group for the switch, the text and the policy button, so the splash can show or hide the
  // notice as a whole.
  Widget& notice = Group(card, "consentNotice", Across(Anchor::TOP, -280, 170, 60));
  splash.consentNotice = notice;
  splash.igreeToogle = Switch(notice, "igreeToogle", At(Anchor::TOP_LEFT, {0, -8}));
  Paragraph(notice, "Agree", "launch.agree", At(Anchor::TOP_RIGHT, {}, Vec2(580, 88)), 32, Theme::MIST, Anchor::LEFT);
  splash.privacyPolicyButton =
      QuietButton(notice, "privacyPolicyButton", "launch.policy", At(Anchor::BOTTOM, {}, Vec2(560, 70)));
  splash.yearConfirmButton = PrimaryButton(card, "yearConfirmButton", "launch.confirm", At(Anchor::BOTTOM, {0, 46}));
}

InAppUpdate& BuildUpdatePanel(GameObject& sceneRoot) {
  Widget& canvas = ScreenCanvas(sceneRoot, "InAppUpdate", SPLASH_SORT_ORDER + 1);
  auto& update = canvas.Add<InAppUpdate>();
  // A child of the object that holds InAppUpdate, so the content can be hidden without switching
  // the component off.
  Widget& content = Group(canvas, "content");
  update.content = content;
  Backdrop(content);
  Widget& card = Card(content, "Card", Sized(960, 480));
  Title(card, "update.title");
  Paragraph(card, "Hint", "update.hint", Across(Anchor::TOP, -90, 110, 60), 40, WHITE);
  update.updateStatus = Paragraph(card, "updateStatus", "", Across(Anchor::TOP, -210, 60, 60), 34);
  Widget& buttons = Row(card, "Buttons", At(Anchor::BOTTOM, {0, 50}), 40);
  update.laterButton = SecondaryButton(buttons, "laterButton", "update.later");
  update.updateButton = PrimaryButton(buttons, "updateButton", "update.now");
  return update;
}

}  // namespace sky
