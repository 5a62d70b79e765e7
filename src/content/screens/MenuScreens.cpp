/*
 * Builds the menu's backdrop, main menu and mode screen, and gives other screen builders their
 * shared helpers. `BuildMenuScreens` sets the order: the navigator and main menu come first
 * because `MenuScreen` reads them for its back button, then the mode screen, the level lists and
 * last the mode cards, which copy references out of `ui`. Panels start inactive. Movement between
 * them is mostly wired with `LeadTo`, which hides the button's panel and shows the next one.
 */
#include "content/screens/MenuScreens.h"

#include "ads/AdsManagerUI.h"
#include "content/screens/CoinCounter.h"
#include "content/screens/DebugPanel.h"
#include "content/screens/LevelListScreens.h"
#include "content/screens/MenuPopups.h"
#include "content/screens/ModeCardArt.h"
#include "content/screens/TitleArt.h"
#include "framework/UIAnim.h"
#include "gameplay/Constant.h"
#include "ui/UIInstance.h"
#include "ui/garage/MainMenuInstance.h"
#include "ui/screens/MenuNavigator.h"
#include "ui/screens/ModeButtonController.h"
#include "ui/screens/UIMainMenuController.h"
#include "ui/screens/UIModeJumpController.h"
#include "ui/screens/UIModeRampController.h"

namespace sky {
namespace {

using ModeType = ModeData::ModeType;

/// The strip that the screens leave free for a native banner.
constexpr float BANNER_STRIP = 160;
// Four cards and three gaps of 30 make a row of 4 * 424 + 3 * 30 = 1786 units. The art, 396 wide,
// leaves 14 on either side, the same as above it.
constexpr Vec2 MODE_CARD_SIZE{424, 690};
constexpr Vec2 SIDE_BUTTON_SIZE{440, 116};

// The panel must already carry a `UIAnim`, which is returned so that the caller can hook its
// events or store it.
UIAnim& Prepare(Widget& panel) {
  panel.Add<AdsManagerMrecHelper>();
  panel.SetActive(false);
  return panel.Require<UIAnim>();
}

// Skips `Prepare`: the backdrop starts inactive too, but gets no `AdsManagerMrecHelper`.
UIAnim& BuildBackdrop(Widget& root) {
  Widget& backdrop = Screen(root, "MenuBackdrop");
  // The negative inset lets the sky reach 160 units below the screen's area, behind the banner
  // strip.
  BuildCloudySky(Group(backdrop, "Sky", Filling({.bottom = -BANNER_STRIP})));
  backdrop.SetActive(false);
  auto& anim = backdrop.Require<UIAnim>();
  anim.navigation = NavigationType::None;
  return anim;
}

Widget& BuildMainMenu(Widget& root, UIInstance& ui) {
  Widget& screen = Screen(root, "UIMainMenu");
  Prepare(screen).onShowStart.Subscribe([] {
    if (MainMenuInstance::instance) MainMenuInstance::instance->ActiveGarage(true);
  });
  Widget& corner = Group(screen, "Logo", CenteredAt(Anchor::TOP_LEFT, {370, -120}));
  corner.GetTransform().SetLocalScale(Vec3(0.55f));
  BuildGameName(corner);
  BuildCoinCounter(screen, At(Anchor::TOP_RIGHT, {-186, -52}));
  SettingsButton(screen, At(Anchor::TOP_RIGHT, {-40, -32}));
  // 20 - 160 puts the label 140 units below the screen's lower edge, inside the banner strip.
  BuildVersionLabel(screen, At(Anchor::BOTTOM_LEFT, {40, 20 - BANNER_STRIP}, Vec2(SIDE_BUTTON_SIZE.x, 56)));

  auto& menu = screen.Add<UIMainMenuController>();
  Widget& side = Column(screen, "sideButtons", At(Anchor::BOTTOM_LEFT, {48, 0}), 26);
  const Place slot = Sized(SIDE_BUTTON_SIZE.x, SIDE_BUTTON_SIZE.y);
  menu.btnGarage = SecondaryButton(side, "btnGarage", "menu.garage", slot, Icon::Garage);
  menu.btnAddCoin = AdButton(side, "btnAddCoin", "menu.freeCoins", slot);
  Badge(menu.btnAddCoin->GetObject(), "amount", Literal("+" + std::to_string(Constant::ADS_REWARD_COIN)),
        CenteredAt(Anchor::TOP_RIGHT, {-40, -6}), Theme::AMBER);
  // Neither has a screen to open yet.
  menu.btnShop = SecondaryButton(side, "btnShop", "menu.shop", slot, Icon::Chest);
  menu.btnDailyReward = SecondaryButton(side, "btnDailyReward", "menu.dailyReward", slot, Icon::Gift);
  menu.btnShop->GetObject().SetActive(false);
  menu.btnDailyReward->GetObject().SetActive(false);

  menu.btnPlay =
      PrimaryButton(screen, "btnPlay", "common.play", At(Anchor::BOTTOM_RIGHT, {-48, 0}, Vec2(500, 170)), Icon::Play);
  menu.btnPlay->keys = {Key::Enter};
  // `ui.UISelectMode` is assigned after the main menu is built, so `LeadTo` gets no target here
  // and the second subscription reads the field at the tap. The garage button follows the same
  // pattern.
  LeadTo(*menu.btnPlay, nullptr);
  menu.btnPlay->onClick.Subscribe(&ui, [&ui] { ui.UISelectMode->Show(); });
  LeadTo(*menu.btnGarage, nullptr);
  menu.btnGarage->onClick.Subscribe(&ui, [&ui] { ui.UIGara->Show(); });
  return screen;
}

// `words` is a localization key that serves twice: `mode.carJump` names the card and
// `mode.carJump.hint` is its hint. A new mode needs both.
template <class Controller>
Controller& ModeCard(Widget& row, std::string name, ModeType mode, const std::string& words) {
  Button& button = TileButton(row, std::move(name), Sized(MODE_CARD_SIZE.x, MODE_CARD_SIZE.y), Theme::NAVY);
  Widget& card = button.GetObject();
  auto& controller = card.Add<Controller>();
  controller.btn = button;
  controller.modeType = mode;

  Widget& art = BuildModeCardArt(card, mode, At(Anchor::TOP, {0, -14}, MODE_ART_SIZE));
  // The lock, the play footer and the unlock footer are built whatever the mode's state, with the
  // two footers in the same area; the controller holds all three.
  controller.imgLockGO = Plate(art, "imgLockGO", Filling(), Theme::INK.WithAlpha(0.6f), MODE_ART_RADIUS);
  Picture(*controller.imgLockGO, "Lock", Icon::Lock, Sized(170, 170));
  Label(card, "modeName", words, Across(Anchor::BOTTOM, 196, 76, 22), 56);

  const Place footer = Across(Anchor::BOTTOM, 28, 168, 22);
  Widget& play = Group(card, "descriptionPlay", footer);
  Paragraph(play, "hint", words + ".hint", Across(Anchor::TOP, 0, 80), 29);
  Widget& pill =
      Picture(play, "Pill", Theme::GlossSurface(Theme::AMBER), Across(Anchor::BOTTOM, 4, 74, 50)).GetObject();
  Label(pill, "Caption", "common.play", Filling(Insets::Sides(20, 0)), 42);
  controller.descriptionPlay = play;
  controller.descriptionUnlock = Plate(card, "descriptionUnlock", Across(Anchor::BOTTOM, 40, 140, 22));
  controller.descriptionUnlockTxt =
      Paragraph(*controller.descriptionUnlock, "descriptionUnlockTxt", "", Filling(Insets::All(8)), 29, Theme::AMBER);
  return controller;
}

void BuildModeCards(UIInstance& ui) {
  Widget& screen = ui.UISelectMode->GetObject();
  ScreenTitle(screen, "mode.title");
  BuildCoinCounter(screen);
  Widget& row = Row(screen, "modes", At(Anchor::CENTER, {0, -84}), 30);

  auto& ramp = ModeCard<RampModeBtnController>(row, "modeSkyvault", ModeType::Skyvault, "mode.skyvault");
  // Copied as it stands now, so the level lists have to be built before the cards.
  ramp.uiRampMode = ui.UIModeRamp;
  ramp.btn->keys = {Key::Enter};
  LeadTo(*ramp.btn, nullptr);

  auto& jump = ModeCard<CarJumpModeBtnController>(row, "modeCarJump", ModeType::CarJump, "mode.carJump");
  jump.uiJumpMode = ui.UIModeJump;
  auto& special =
      ModeCard<SpecialCityModeBtnController>(row, "modeSpecialCity", ModeType::SpecialCity, "mode.specialCity");
  auto& city = ModeCard<FreeCityModeBtnController>(row, "modeFreeCity", ModeType::FreeCity, "mode.freeCity");
  // Free city shares the ramp mode's screen and sets its own `seasonID`.
  city.uiRampMode = ui.UIModeRamp;
  city.seasonID = 1;
  jump.uiSelectMode = special.uiSelectMode = city.uiSelectMode = ui.UISelectMode;
}

}  // namespace

Widget& BuildMenuScreens(Widget& root, UIInstance& ui) {
  auto& navigator = ui.GetObject().Add<MenuNavigator>();
  navigator.backdrop = BuildBackdrop(root);
  Widget& mainMenu = BuildMainMenu(root, ui);
  navigator.mainMenu = mainMenu.Require<UIAnim>();

  ui.UISelectMode = MenuScreen(root, "UISelectMode").Require<UIAnim>();
  BuildLevelLists(root, ui);
  BuildModeCards(ui);
  return mainMenu;
}

Widget& MenuScreen(Widget& root, std::string name, UIAnim* back) {
  Widget& screen = Screen(root, std::move(name));
  // `root` must lie under the object with the `MenuNavigator`, as the result is dereferenced
  // unchecked. `mainMenu` must be set too when `back` is null.
  MenuNavigator& navigator = *root.GetInParents<MenuNavigator>();
  navigator.screensOnBackdrop.emplace_back(Prepare(screen));
  LeadTo(BackButton(screen, "backBtn"), back ? back : navigator.mainMenu.Get());
  return screen;
}

// Unlike a `MenuScreen`, a popup is not added to `screensOnBackdrop` and gets no back button.
Widget& MenuPopup(Widget& root, std::string name, Words title, Vec2 size) {
  Widget& card = Popup(root, std::move(name), size);
  Title(card, std::move(title));
  Prepare(card);
  return card;
}

void LeadTo(Button& button, UIAnim* next) {
  // The panel is looked up now, not at the tap, so the button must already sit under its `UIAnim`.
  // `next` is shown in the same tap, without a callback from the hiding.
  button.onClick.Subscribe(&button, [&panel = *button.GetObject().GetInParents<UIAnim>(), next = Ref<UIAnim>(next)] {
    panel.Hide();
    if (next) next->Show();
  });
}

}  // namespace sky
