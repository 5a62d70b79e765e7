/*
 * Builds the garage and the customise screen and hands their widgets to the controllers that run
 * them. Both screens get their shelf of items from BuildItemList, which differs just in the
 * controllers of the coin and ad buttons. A change of item travels through the list's
 * OnItemChanged to the name plate and the hint on wins. The garage is built first, because the
 * customise screen wires the garage's button and keeps its UIAnim to go back to.
 */
#include "content/screens/GarageScreens.h"

#include <string>

#include "ads/AdmobNativeUI.h"
#include "ads/AdsManagerUI.h"
#include "content/screens/CoinCounter.h"
#include "content/screens/ServiceScreens.h"
#include "content/screens/kit/Kit.h"
#include "gameplay/Constant.h"
#include "platform/localization/Localization.h"
#include "ui/ScreenParts.h"
#include "ui/UIInstance.h"
#include "ui/garage/GaraBtnBase.h"
#include "ui/garage/GaraBuyItemController.h"
#include "ui/garage/GaraController.h"
#include "ui/garage/MainMenuInstance.h"
#include "ui/garage/StateDrivenCameraController.h"
#include "ui/garage/UICustomizeController.h"

namespace sky {
namespace {

constexpr float MARGIN = 40;
constexpr Vec2 CELL_SIZE{152, 140};
constexpr float CELL_SPACING = 14;
// More than the button depends on this: the shift of the shelf, the place above the button and the
// scale of the native ad card are all worked out from it.
constexpr Vec2 ACTION_SIZE{400, 136};
constexpr float HINT_HEIGHT = 46;
constexpr Vec2 TAB_SIZE{330, 100};
constexpr Color CELL_COLOR = Color::Hex(0x8FA9DC);

/// Where a list's one action button stands.
Place ActionPlace() { return At(Anchor::BOTTOM_RIGHT, {-MARGIN, 18}, ACTION_SIZE); }

Place AboveAction(float height) {
  // The action button stands 18 from the bottom and is 136 high, so it ends at 154. This starts at
  // 136 + 34 = 170, which leaves a gap of 16.
  return At(Anchor::BOTTOM_RIGHT, {-MARGIN, ACTION_SIZE.y + 34}, Vec2(ACTION_SIZE.x, height));
}

/// A part of a screen that fades on its own.
UIAnim& Panel(Widget& screen, std::string name) {
  auto& panel = Screen(screen, std::move(name)).Require<UIAnim>();
  panel.navigation = NavigationType::None;
  panel.playWithParent = false;
  return panel;
}

Widget& ShowroomScreen(Widget& root, std::string name) {
  Widget& screen = Screen(root, std::move(name));
  screen.Add<AdsManagerMrecHelper>();
  return screen;
}

// Item lists

void BuildCell(GameObject& object) {
  RectOf(object).SetSize(CELL_SIZE);
  auto& cell = object.Add<ItemBtnController>();
  // The plain surface comes first and the amber one second. Set before the next line, which takes
  // the first as the cell's starting look.
  cell.backgrounds = {Theme::TileSurface(CELL_COLOR), Theme::TileSurface(Theme::AMBER)};
  cell.itemBG = Picture(object, "itemBG", cell.backgrounds[0], Filling());
  cell.itemAva = Picture(object, "itemAva", nullptr, Filling({2, 12, 2, 8}));
  // Keeps items of different proportions from being stretched to the cell. The picture itself is
  // empty here, since one builder serves cars, characters and wheels.
  cell.itemAva->preserveAspect = true;
  cell.selectingBorder = SelectionRim(object, "selectingBorder");
  cell.lockIcon = Picture(object, "lockIcon", Icon::Lock, At(Anchor::TOP_RIGHT, {0, 0}, Vec2(50))).GetObject();
  cell.btn = object.Add<Button>();
}

// Puts a controller on the button's own object and links it to the button and the list. The caller
// still has to store the result in the list's matching field.
template <class Controller>
Controller& AddAction(GaraBuyItemController& list, Button& button) {
  auto& action = button.GetObject().Add<Controller>();
  action.btn = button;
  action.garaBuyItemController = list;
  // Checked at compile time for each controller, so those without a price field can use this
  // function too. The others get the button's caption to write their amount into.
  if constexpr (requires { action.amountRequires; }) action.amountRequires = CaptionOf(button);
  return action;
}

Text& HintPlate(Widget& parent, Words words, Place place) {
  Widget& plate = Plate(parent, "hintPlate", place, Theme::NAVY.WithAlpha(0.85f));
  return Label(plate, "hint", std::move(words), Filling(Insets::Sides(16, 0)), 30);
}

/// A line over a button, which shows with it.
Text& Hint(Button& button, Words words) {
  // A child of the button, so it is hidden with it. Its top is 54 above the button's top edge and
  // it is 46 high, which leaves a gap of 8.
  return HintPlate(button.GetObject(), std::move(words), Across(Anchor::TOP, HINT_HEIGHT + 8, HINT_HEIGHT, 10));
}

void BuildNamePlate(Widget& screen, GaraBuyItemController& list) {
  Widget& plate =
      Plate(screen, "namePlate", At(Anchor::TOP, {0, -44}, Vec2(460, 88)), Theme::NAVY.WithAlpha(0.85f), 44);
  Text& name = Label(plate, "itemName", "", Filling(Insets::Sides(30, 0)), 54, Theme::AMBER);
  // The plate is blank until the list first reports an item, and then follows each change.
  list.OnItemChanged.Subscribe(&name, [&name](const BaseItemData& item) { name.SetText(item.itemName); });
}

/// A shelf along the bottom that has room for eight cells, with the buttons that any list has to its right.
template <class CoinAction, class AdsAction>
GaraBuyItemController& BuildItemList(Widget& screen) {
  // The controller goes on the object that is passed in: the whole screen in the garage, just the
  // wheel panel when customising.
  auto& list = screen.Add<GaraBuyItemController>();
  // Centred, then moved left by (400 + 24) / 2 = 212 to free the action button's width and a gap
  // on the right. Eight cells take 8 * 152 + 7 * 14 = 1314 units.
  Widget& shelf = Row(screen, "container", At(Anchor::BOTTOM, {-(ACTION_SIZE.x + 24) / 2, 18}), CELL_SPACING);
  // The backing is a child of the row, so without IgnoreLayout it would be placed like a cell. The
  // negative insets let it stand out 22 units on each side.
  Card(shelf, "shelf", Filling(Insets::All(-22)), Theme::NAVY.WithAlpha(0.92f)).Add<IgnoreLayout>();
  list.container = shelf;
  list.itemPrefab = {"item", BuildCell};
  BuildNamePlate(screen, list);

  // All of a list's action buttons lie on the same spot, so no more than one of them may show at a
  // time.
  list.SelectBtn = AddAction<GaraBtnSelectController>(
      list, SecondaryButton(screen, "SelectBtn", "garage.select", ActionPlace(), Icon::Check));
  list.buyCoinBtn = AddAction<CoinAction>(list, PriceButton(screen, "buyCoinBtn", "", ActionPlace()));
  Button& adButton = AdButton(screen, "buyAdsBtn", "", ActionPlace());
  Hint(adButton, "garage.hintAds");
  list.buyAdsBtn = AddAction<AdsAction>(list, adButton);
  return list;
}

// The garage

void BuildTabs(Widget& screen, GaraController& garage) {
  // The controller is given each tab's background, icon and caption apart from the button, so it
  // can restyle them when the selection changes. The tabs stand 112 apart, 100 of height and a gap
  // of 12.
  garage.btnCar = TabButton(screen, "btnCar", "garage.cars", Icon::Car, At(Anchor::TOP_LEFT, {MARGIN, -180}, TAB_SIZE));
  garage.btnCarBG = garage.btnCar->Require<Image>();
  garage.btnCarIcon = IconOf(*garage.btnCar);
  garage.btnCarTxt = CaptionOf(*garage.btnCar);
  garage.btnCharacter =
      TabButton(screen, "btnCharacter", "garage.drivers", Icon::Person, At(Anchor::TOP_LEFT, {MARGIN, -292}, TAB_SIZE));
  garage.btnCharacterBG = garage.btnCharacter->Require<Image>();
  garage.btnCharacterIcon = IconOf(*garage.btnCharacter);
  garage.btnCharacterTxt = CaptionOf(*garage.btnCharacter);
  garage.selectedBG = TabSprite(true);
  garage.unSelectedBG = TabSprite(false);
}

void BuildFreeCoins(Widget& screen, GaraController& garage) {
  // Placed by its centre, 40 + 165 = 205 from the left, in line with the tabs. At -530 its top is
  // at -480 and its hint reaches up to -426, just clear of the lower tab, which ends at -392.
  garage.btnReward =
      AdButton(screen, "btnReward", "", CenteredAt(Anchor::TOP_LEFT, {MARGIN + TAB_SIZE.x / 2, -530}, TAB_SIZE));
  garage.rewardTxt = CaptionOf(*garage.btnReward);
  Hint(*garage.btnReward, "garage.freeCoins");
  garage.iconMoneyPrefab = FlyingCoinTemplate();
  // The coins fly to the pill's picture. BuildCoinCounter returns the text, so the way there is up
  // to the pill and down to its child named "Icon"; a change to that name or nesting breaks this
  // line.
  garage.target = BuildCoinCounter(screen).GetObject().Parent()->Find("Icon")->GetTransform();
}

void BuildNativeAds(Widget& screen, GaraController& garage) {
  constexpr Vec2 MREC_SIZE{NATIVE_CARD_SIZE.x, 440};
  // In the strip that the UI root keeps free under the screens.
  garage.nativeAdsFull =
      BuildNativeAd(screen, "nativeAdsFull", NativeAdShape::Banner, "Garage", At(Anchor::BOTTOM, {0, -158}));
  garage.nativeMrec = BuildNativeAd(screen, "nativeMrec", NativeAdShape::Card, "GarageMrec",
                                    At(Anchor::TOP_RIGHT, {-MARGIN, -156}, MREC_SIZE));
  // The card is laid out at its full width and then shrunk to the width of the action button,
  // which keeps its proportions. Were the full width 800, say, the scale would be 0.5 and the
  // card's 440 of height would show as 220.
  garage.nativeMrec->GetTransform().SetLocalScale(Vec3(ACTION_SIZE.x / MREC_SIZE.x));
}

void BuildWaysToPlay(Widget& screen, GaraController& garage, UIInstance& ui) {
  GaraBuyItemController& list = *garage.buyController;
  Button& playButton = PrimaryButton(screen, "playBtn", "common.play", ActionPlace(), Icon::Play);
  // Must come before the click handler below, which takes its reference from list.playBtn while it
  // is being wired.
  list.playBtn = AddAction<GaraBtnSelectedController>(list, playButton);
  playButton.onClick.Subscribe(&garage, [&garage, &ui, &play = *list.playBtn] {
    // The item's own action runs first, while the garage is still open. Then its popup is closed,
    // and the mode screen replaces the garage.
    play.OnclickAction();
    garage.ClosePopup();
    SwitchPanels(*ui.UIGara, *ui.UISelectMode);
  });

  Button& levelButton = SecondaryButton(screen, "unlockByLevelBtn", "", ActionPlace());
  list.unlockByLevelBtn = AddAction<GaraBtnUnlockLevelController>(list, levelButton);
  // The hint is built with no words, so it may have no LocalizedText yet. The handler below needs
  // one to set a key on.
  auto& hint = Hint(levelButton, "").GetObject().GetOrAdd<LocalizedText>();
  // For these items unlockPrice is shown as a number of wins and not of coins: a price of 12
  // passes "12" to the hint's text.
  list.OnItemChanged.Subscribe(
      &hint, [&hint](const BaseItemData& item) { hint.SetKey("garage.hintWins", {std::to_string(item.unlockPrice)}); });
}

GaraController& BuildGarage(Widget& root, UIInstance& ui) {
  Widget& screen = ShowroomScreen(root, "UIGara");
  ui.UIGara = screen.Require<UIAnim>();
  auto& garage = screen.Add<GaraController>();
  garage.btnBack = BackButton(screen, "btnBack");
  garage.btnBack->onClick.Subscribe(&ui, [&ui] { ui.UIGara->Hide(); });
  RectOf(ScreenTitle(screen, "garage.title")).SetSize({500, 108});

  // Must come before BuildWaysToPlay, which reads garage.buyController to add the play and
  // unlock-by-level buttons to the same list.
  garage.buyController = BuildItemList<GaraBtnUnlockCoinController, GaraBtnUnlockAdsController>(screen);
  garage.buyController->currentItemType = ItemType::Wheel;  // its coin and ad buttons sell cars and characters only
  // Just made here. Its click is wired in BuildCustomize, where the screen that it opens exists.
  garage.btnCustomize = ColorButton(screen, "btnCustomize", "garage.customize", Theme::TEAL.Shaded(0.85f),
                                    AboveAction(108), Icon::Wrench);
  BuildWaysToPlay(screen, garage, ui);
  BuildTabs(screen, garage);
  BuildNativeAds(screen, garage);
  BuildFreeCoins(screen, garage);
  return garage;
}

// Customising

void BuildBottomBar(Widget& screen, UICustomizeController& customize) {
  customize.uiBot = Panel(screen, "uiBot");
  Widget& bar = Row(customize.uiBot->GetObject(), "bar", At(Anchor::BOTTOM, {0, 10}), 40);
  customize.btnPaint = PrimaryButton(bar, "btnPaint", "garage.paint", Sized(440, 140), Icon::Paint);
  customize.btnWheel = SecondaryButton(bar, "btnWheel", "garage.wheels", Sized(440, 140), Icon::Wheel);
  // The bar does not play with its screen, so it is shown by hand whenever the screen starts to
  // show. In any state but IsHide it is left alone, so an animation under way is not started
  // again.
  customize.uiAnim->onShowStart.Subscribe(&customize, [&panel = *customize.uiBot] {
    if (panel.Status() == UIAnimStatus::IsHide) panel.Show();
  });
}

// Used by the paint card and by the confirmation, so both quote the same constant.
void PaintPrice(Widget& parent, Place place) {
  IconPill(parent, "price", Icon::Coin, place).SetText(std::to_string(Constant::PAINT_PRICE));
}

void BuildPaintPanel(Widget& screen, UICustomizeController& customize) {
  customize.uiPaint = Panel(screen, "uiPaint");
  Widget& panel = customize.uiPaint->GetObject();
  // Covers the panel and reaches 160 below it. It is made before the card, which lies over it, so
  // that a drag on the colour picker is not meant for the camera.
  Group(panel, "orbitArea", Filling({.bottom = -160})).Add<DragArea>().onDrag.Subscribe([](const Pointer& pointer) {
    // The camera is looked up at each drag and not when the panel is built, so the menu instance
    // need not exist yet at that time.
    MainMenuInstance::instance->GaraCameraController->Drag(pointer.delta);
  });
  HintPlate(panel, "garage.orbit", At(Anchor::BOTTOM, {-300, 10}, Vec2(440, HINT_HEIGHT)));

  Widget& card = Card(panel, "card", At(Anchor::RIGHT, {-MARGIN, -90}, Vec2(600, 670)));
  Title(card, "garage.paint");
  customize.colorPicker = ColorPickerBox(card, "colorPicker", At(Anchor::TOP, {0, -70}));
  PaintPrice(card, At(Anchor::BOTTOM_LEFT, {48, 48}, Vec2(190, 76)));
  customize.btnApply =
      PrimaryButton(card, "btnApply", "garage.apply", At(Anchor::BOTTOM_RIGHT, {-40, 28}, Vec2(300, 112)));
}

void BuildWheelPanel(Widget& screen, UICustomizeController& customize) {
  customize.uiWheel = Panel(screen, "uiWheel");
  Widget& panel = customize.uiWheel->GetObject();
  // The list lives on the wheel panel and not on the screen, and so do its shelf, name plate and
  // buttons. They come and go with the panel.
  auto& list = BuildItemList<GaraBtnUnlockWheelByCoinController, GaraBtnUnlockWheelByAdsController>(panel);
  customize.buyController = list;

  // There is nothing to do with the wheels that are on the car, so their place holds a mark and no button.
  Widget& fitted = Plate(panel, "playBtn", ActionPlace(), Theme::NAVY.WithAlpha(0.92f), 30);
  Picture(fitted, "Icon", Icon::TickOn, At(Anchor::LEFT, {36, 0}));
  Label(fitted, "Caption", "garage.fitted", Filling({130, 0, 30, 0}), 54, Theme::TEAL);
  // Added directly and not through AddAction, because this plate has no button to link.
  list.playBtn = fitted.Add<GaraBtnSelectedController>();
}

void BuildConfirmation(Widget& screen, UICustomizeController& customize) {
  Widget& card = Popup(screen, "uiConfirm", {900, 520});
  customize.uiConfirm = card.Require<UIAnim>();
  // The popup is part of the customise screen but must not open along with it.
  customize.uiConfirm->playWithParent = false;
  Title(card, "garage.paint");
  Label(card, "question", "garage.confirmPaint", At(Anchor::TOP, {0, -84}, Vec2(800, 70)), 48);

  Image& sample = Picture(card, "sample", Theme::GlossSurface(WHITE), At(Anchor::CENTER, {-130, 30}, Vec2(190, 100)));
  // Copies the picker's colour each time the popup starts to show, so the sample matches the
  // latest choice. It does not follow the picker while the popup is open.
  customize.uiConfirm->onShowStart.Subscribe(
      &sample, [&sample, &picker = *customize.colorPicker] { sample.SetColor(picker.GetColor()); });
  PaintPrice(card, At(Anchor::CENTER, {130, 30}, Vec2(210, 76)));

  customize.txtNotEnoughtCoin =
      Label(card, "txtNotEnoughtCoin", "garage.notEnoughCoins", At(Anchor::BOTTOM, {0, 168}, Vec2(800, 56)), 42);
  // Starts hidden. It is a field of the controller, which can switch it on when the coins do not
  // suffice.
  customize.txtNotEnoughtCoin->GetObject().SetActive(false);
  customize.btnNo = SecondaryButton(card, "btnNo", "common.no", At(Anchor::BOTTOM, {-205, 40}));
  // Escape answers no. No key is set here for the yes button, which confirms a purchase.
  customize.btnNo->keys = {Key::Escape};
  customize.btnYes = PrimaryButton(card, "btnYes", "common.yes", At(Anchor::BOTTOM, {205, 40}));
}

void BuildCustomize(Widget& root, GaraController& garage) {
  Widget& screen = ShowroomScreen(root, "UICustomize");
  auto& customize = screen.Add<UICustomizeController>();
  customize.uiAnim = screen.Require<UIAnim>();
  customize.uiGara = garage.Require<UIAnim>();
  // Both animations are read through the controller at the click, so uiAnim and uiGara must be set
  // by then, as the lines above do.
  garage.btnCustomize->onClick.Subscribe(&customize,
                                         [&customize] { SwitchPanels(*customize.uiGara, *customize.uiAnim); });

  BuildBottomBar(screen, customize);
  BuildPaintPanel(screen, customize);
  BuildWheelPanel(screen, customize);
  customize.btnBack = BackButton(screen, "btnBack");
  RectOf(ScreenTitle(screen, "garage.customize")).SetSize({500, 108});
  BuildCoinCounter(screen);
  // Must follow BuildPaintPanel: the popup's sample takes a reference to the colour picker made
  // there.
  BuildConfirmation(screen, customize);
}

}  // namespace

GaraController& BuildGarageScreens(Widget& root, UIInstance& ui) {
  GaraController& garage = BuildGarage(root, ui);
  BuildCustomize(root, garage);
  return garage;
}

}  // namespace sky
