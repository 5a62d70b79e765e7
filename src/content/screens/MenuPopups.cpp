/*
 * Builds the settings, language and rate popups, hidden at first, and the settings button that
 * other screens carry. `BuildMenuPopups` ties them together: a button in the settings opens the
 * language popup, which is also handed to a component on the main menu, and the rate popup goes
 * into `ui`. The main menu must therefore exist first, with its `MenuNavigator` on `ui`'s object.
 * The settings button finds its popup at tap time, so it can be built earlier.
 */
#include "content/screens/MenuPopups.h"

#include "ads/AdmobNativeUI.h"
#include "content/scenes/ShellServices.h"
#include "content/screens/MenuScreens.h"
#include "content/screens/ServiceScreens.h"
#include "framework/GameStateManager.h"
#include "platform/core/EnumName.h"
#include "platform/localization/Localization.h"
#include "shell/MusicManager.h"
#include "shell/SoundManager.h"
#include "ui/UIInstance.h"
#include "ui/popups/UIRate.h"
#include "ui/popups/UISettingControler.h"
#include "ui/screens/MenuNavigator.h"

namespace sky {
namespace {

Button& OkButton(Widget& card) {
  Button& button = PrimaryButton(card, "okBtn", "common.ok", At(Anchor::BOTTOM, {0, 40}));
  button.keys = {Key::Enter, Key::Escape};
  // With no next panel, a click just hides the card that holds the button.
  LeadTo(button, nullptr);
  return button;
}

/// Returns the row, whose right half is for a control.
Widget& SettingRow(Widget& rows, const std::string& name, Words words, Icon icon) {
  Widget& row = Plate(rows, name, Sized(980, 124));
  Picture(row, "Icon", icon, At(Anchor::LEFT, {26, 0}));
  Label(row, "Label", std::move(words), At(Anchor::LEFT, {126, 0}, Vec2(290, 70)), 44, WHITE, Anchor::LEFT);
  return row;
}

/// Returns the button that is to open the language popup.
Button& BuildSettings(Widget& root, const ShellServices& services) {
  Widget& card = MenuPopup(root, "UISetting", "settings.title", {1080, 700});
  auto& settings = card.Add<UISettingControler>();
  settings.backBtn = OkButton(card);
  settings.backBtn->GetObject().name = "backBtn";
  // Moved down by its own height plus 30, so that it hangs below the card, clear of the OK button.
  settings.nativeBanner = BuildNativeAd(card, "nativeBanner", NativeAdShape::Banner, "Setting",
                                        At(Anchor::BOTTOM, {0, -30 - NATIVE_BANNER_SIZE.y}));

  Widget& rows = Column(card, "rows", At(Anchor::TOP, {0, -96}), 18);
  const Place control = At(Anchor::RIGHT, {-36, 0});
  // The sliders sit in this card, but it is the music and sound managers that hold them.
  services.music.volumeSlider =
      SliderBar(SettingRow(rows, "music", "settings.music", Icon::Music), "volumeSlider", control);
  services.sound.soundSlider =
      SliderBar(SettingRow(rows, "sound", "settings.sound", Icon::Sound), "soundSlider", control);
  return SecondaryButton(SettingRow(rows, "language", "language.title", Icon::Globe), "btnLanguage", "language.current",
                         At(Anchor::RIGHT, {-36, 0}, Vec2(520, 96)));
}

UIAnim& BuildLanguagePopup(Widget& root) {
  Widget& card = MenuPopup(root, "UILanguage", "language.title", {1080, 700});
  auto& popup = card.Add<PopupSelectLanguageController>();
  Widget& grid = Grid(card, "languages", At(Anchor::TOP, {0, -110}), 2, {470, 180});
  for (const Localization::Language& language : Localization::LANGUAGES) {
    Button& button = TileButton(grid, std::string(language.name), {});
    Widget& tile = button.GetObject();
    Label(tile, "ownName", Literal(std::string(language.ownName)), Filling({140, 10, 24, 0}), 58, WHITE, Anchor::LEFT);
    auto& choice = tile.Add<SelectLanguageBtn>();
    choice.btn = button;
    choice.popup = popup;
    // `LANGUAGES` and `ELanguage` must be kept in step: a name with no matching enumerator has no
    // value to take here.
    choice.language = ParseEnum<ELanguage>(language.name).value();
    choice.tickOn = IconSprite(Icon::TickOn);
    choice.tickOff = IconSprite(Icon::TickOff);
    choice.tickIcon = Picture(tile, "tickIcon", Icon::TickOff, At(Anchor::LEFT, {34, 5}, Vec2(84)));
    popup.buttons.emplace_back(choice);
  }
  OkButton(card);
  return card.Require<UIAnim>();
}

UIAnim& BuildRatePopup(Widget& root) {
  Widget& card = MenuPopup(root, "UIRate", "rate.title", {960, 600});
  StarRow(card, "stars", 5, 136, At(Anchor::TOP, {0, -100}), 5);
  Paragraph(card, "hint", "rate.hint", Across(Anchor::CENTER, -34, 150, 70), 40);
  auto& rate = card.Add<UIRate>();
  rate.UIAnim = card.Require<UIAnim>();
  rate.submitButton =
      PrimaryButton(card, "submitButton", "rate.submit", At(Anchor::BOTTOM, {0, 44}, Vec2(480, 124)), Icon::Heart);
  // Enter submits. Neither button gets a `LeadTo` here; both are handed to `UIRate`, along with
  // the animation.
  rate.submitButton->keys = {Key::Enter};
  rate.closeButton = CloseButton(card, "closeButton");
  return *rate.UIAnim;
}

}  // namespace

void BuildMenuPopups(Widget& root, UIInstance& ui, const ShellServices& services) {
  Button& languageButton = BuildSettings(root, services);
  UIAnim& language = BuildLanguagePopup(root);
  // Unlike `LeadTo`, this does not hide the settings, so the language popup opens over them.
  languageButton.onClick.Subscribe(&language, &UIAnim::SetShow);
  ui.Require<MenuNavigator>().mainMenu->GetObject().Add<ShowLocallizationFirstTime>().settingLocalizationTf = language;
  ui.UIRate = BuildRatePopup(root);
}

Button& SettingsButton(Widget& parent, Place place) {
  Button& button = IconButton(parent, "btnSetting", Icon::Settings, place);
  button.onClick.Subscribe(&button, [&parent] {
    const auto open = [] {
      // Looked up at the tap, because the main menu builds its button before the popups exist. The
      // popup starts inactive, hence the `true`.
      UIInstance::instance->GetObject().GetInChildren<UISettingControler>(true)->Require<UIAnim>().Show();
    };
    // On the main menu the popup opens over the screen at once. In other states the panel around
    // `parent` is hidden first and `open` is its callback, so `parent` needs a `UIAnim` at or
    // above it.
    if (GameStateManager::CurrentState() == GameState::Main) return open();
    // One after the other: a pause screen that is still on its way out could not be brought back.
    parent.GetInParents<UIAnim>()->Hide(open);
  });
  return button;
}

}  // namespace sky
