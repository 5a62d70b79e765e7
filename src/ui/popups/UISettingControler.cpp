/*
 * Handles the settings popup's ad and Back button, and the choice of a language. A language button
 * passes its value to the popup, which sets it in `Localization` and then redraws the ticks of the
 * whole list. `Localization` holds the choice, and the ticks are worked out from it each time.
 */
#include "ui/popups/UISettingControler.h"

#include <algorithm>

#include "ads/AdmobNativeUI.h"
#include "framework/GameStateManager.h"
#include "framework/UIAnim.h"
#include "platform/core/EnumName.h"
#include "platform/localization/Localization.h"
#include "platform/storage/SettingsStore.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/ScreenParts.h"
#include "ui/UIInstance.h"

namespace sky {
namespace {

constexpr char LANGUAGE_ASKED_KEY[] = "FIRST_TIME_LOCALIZATION";

bool IsCurrent(const Ref<SelectLanguageBtn>& button) {
  return EnumName(button->language) == Localization::CurrentLanguage();
}

}  // namespace

void UISettingControler::ListenerBack() {
  const GameState state = GameStateManager::CurrentState();
  // From other states, such as the menu, there is no pause screen to go back to.
  if (state == GameState::Play || state == GameState::Ready || state == GameState::Pause) {
    UIInstance::instance->ShowPause();
  }
}

void UISettingControler::OnEnable() {
  if (IsUISettingUp()) return;
  nativeBanner->LoadAd();
  backBtn->onClick.Subscribe(this, ListenerBack);
}

void UISettingControler::OnDisable() {
  if (nativeBanner) nativeBanner->DestroyAd();
  Unbind(*this, {backBtn});
}

void PopupSelectLanguageController::GetBtnCurrentLanguage() {
  const auto current = std::ranges::find_if(buttons, IsCurrent);
  // When no button stands for the current language, the ticks stay as they are.
  if (current == buttons.end()) return;
  (*current)->SelectLanguage();
  // `SetLanguage` returns before drawing ticks if `Localization` lacks the language, so they are
  // drawn here in any case.
  ActiveTick();
}

void PopupSelectLanguageController::SetLanguage(ELanguage language) {
  if (!Localization::HasLanguage(EnumName(language))) return;
  Localization::SetCurrentLanguage(EnumName(language));
  ActiveTick();
}

void PopupSelectLanguageController::ActiveTick() {
  // Goes over all the buttons, so that the one chosen before loses its tick.
  for (const Ref<SelectLanguageBtn>& button : buttons) button->SetTickIcon(IsCurrent(button));
}

void SelectLanguageBtn::SetTickIcon(bool isLanguageSelected) {
  tickIcon->SetSprite(isLanguageSelected ? tickOn : tickOff);
}

void SelectLanguageBtn::Start() { btn->onClick.Subscribe(this, &SelectLanguageBtn::SelectLanguage); }

bool ShowLocallizationFirstTime::IsFirstTime() { return SettingsStore::GetInt(LANGUAGE_ASKED_KEY) == 0; }

void ShowLocallizationFirstTime::Start() {
  if (!IsFirstTime()) return;
  settingLocalizationTf->Show();
  // Stored as soon as the popup is shown, not when a language is picked. Closing it without a
  // choice does not bring it back at the next start.
  SettingsStore::SetInt(LANGUAGE_ASKED_KEY, 1);
}

}  // namespace sky
