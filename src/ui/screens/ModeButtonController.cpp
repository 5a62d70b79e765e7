/*
 * Handles the mode buttons of the menu: enabling one shows its lock state, and a tap is logged
 * before anything opens. The ramp button goes straight to its season's list. Lockable modes stop
 * after logging while locked; otherwise they hide the selection screen and call Open, which each
 * mode fills in with a list or a direct start.
 */
#include "ui/screens/ModeButtonController.h"

#include <fmt/format.h>

#include "framework/GameStateManager.h"
#include "framework/UIAnim.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/modes/LevelFlow.h"
#include "gameplay/progress/UserDataManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "shell/DebugMode.h"
#include "startup/FirebaseEvent.h"
#include "startup/FirebaseManager.h"
#include "ui/ScreenParts.h"
#include "ui/screens/LevelButtons.h"
#include "ui/screens/UIModeJumpController.h"
#include "ui/screens/UIModeRampController.h"

namespace sky {
namespace {

/// Null for a mode that has none.
const char* AnalyticsName(ModeData::ModeType mode) {
  switch (mode) {
    case ModeData::ModeType::Skyvault:
      return FirebaseEvent::MODE_CLICK_SKYVAULT;
    case ModeData::ModeType::FreeCity:
      return FirebaseEvent::MODE_CLICK_FREECITY;
    case ModeData::ModeType::CarJump:
      return FirebaseEvent::MODE_CLICK_CARJUMP;
    case ModeData::ModeType::SpecialCity:
      return FirebaseEvent::MODE_CLICK_SPECIALCITY;
    default:
      return nullptr;
  }
}

void OpenSeason(UIModeRampController& list, int seasonID) {
  // Set before the list is shown, so that the season is already right when the list opens.
  UserDataManager::Instance()->SetCurrentRampSeason(seasonID);
  list.Show();
}

}  // namespace

bool ModeButtonController::IsGameModeUnlocked() const {
  return UserDataManager::Instance()->IsGameModeUnlocked(modeType);
}

void ModeButtonController::BtnAction() {
  EventParams parameters;
  // A mode without a name is still logged, only without the button parameter.
  if (const char* name = AnalyticsName(modeType)) parameters.emplace_back(FirebaseEvent::BUTTON_PARAM, name);
  FirebaseManager::LogEvent(FirebaseEvent::SCREEN_MODE_CLICK_EVENT, parameters);
}

void ModeButtonController::OnEnable() {
  // Outside the menu state the button stays unbound and its lock display is left as it was.
  if (GameStateManager::CurrentState() != GameState::Main) return;
  const bool isUnlocked = IsGameModeUnlocked();
  btn->onClick.Subscribe(this, &ModeButtonController::BtnAction);
  SetDescriptionUnlock();
  descriptionPlay->SetActive(isUnlocked);
  descriptionUnlock->SetActive(!isUnlocked);
  imgLockGO->SetActive(!isUnlocked);
}

void ModeButtonController::OnDisable() { Unbind(*this, {btn}); }

void RampModeBtnController::BtnAction() {
  ModeButtonController::BtnAction();
  OpenSeason(*uiRampMode, seasonID);
}

void LockableModeBtnController::BtnAction() {
  ModeButtonController::BtnAction();
  // Tested after the base call, so taps on a locked mode are logged too.
  if (!IsGameModeUnlocked()) return;
  uiSelectMode->Hide();
  Open();
}

void LockableModeBtnController::SetDescriptionUnlock() {
  const int wins = GameDataManager::Instance()->GetGameModeUnlockPrice(modeType);
  descriptionUnlockTxt->SetText(fmt::format("Unlock after\n complete levels {0} times", wins));
}

void FreeCityModeBtnController::Open() { OpenSeason(*uiRampMode, seasonID); }

void CarJumpModeBtnController::Open() {
  // Debug mode opens the list to pick any level from, in place of starting the highest one.
  if (DebugMode::IsOn()) return uiJumpMode->Show();
  UserDataManager& progress = *UserDataManager::Instance();
  const auto& levels = GameDataManager::Instance()->GetJumpModeData().levelDatas;
  // Levels count from 0, so with 10 of them a highest level of 10 means that all are done. It is
  // then stored as 0, and the jumps begin again from the first.
  if (progress.GetHighestJumpModeLevel() >= std::ssize(levels)) progress.SetHighestJumpModeLevel(0);
  StartJumpLevel(progress.GetHighestJumpModeLevel());
}

void SpecialCityModeBtnController::Open() {
  // The selection screen is already hidden by BtnAction, which leaves only the garage to put away
  // before loading.
  HideGarage();
  LevelFlow::AskForStartOfLevelAd();
  LevelFlow::LoadSpecialCity();
}

}  // namespace sky
