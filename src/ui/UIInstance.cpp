/*
 * Listens to game state changes and opens the screen that belongs to the new state in the current
 * mode. The handler deals with pausing first, then passes the state to one function per mode;
 * states that function does not name open nothing. A win usually goes through ShowCompletePopup,
 * which may put a rate or car popup in front and takes the mode's own screen as the action to run
 * afterwards. The subscription lasts from OnEnable to OnDisable.
 */
#include "ui/UIInstance.h"

#include "ads/AdsManager.h"
#include "framework/GameStateManager.h"
#include "framework/Singleton.h"
#include "framework/UIAnim.h"
#include "gameplay/Constant.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/modes/GameManager.h"
#include "platform/storage/SettingsStore.h"
#include "platform/widgets/Image.h"
#include "ui/ScreenParts.h"
#include "ui/hud/UISPCityGamePlayManager.h"
#include "ui/popups/UIRepairCarController.h"
#include "ui/popups/UIReviveController.h"
#include "ui/popups/UIRewardUnlock.h"

namespace sky {
namespace {

using ModeType = ModeData::ModeType;

constexpr float NATIVE_BANNER_HEIGHT = 160;
constexpr float REPAIR_POPUP_DELAY = 3;  // seconds

ModeType CurrentMode() { return GameManager::Instance ? GameManager::Instance->currentMode : ModeType::None; }

// The third win asks whatever IS_RATED holds; the stored value counts only from the tenth win on,
// at multiples of the interval. Were the interval 5, wins 10, 15 and 20 would ask for as long as
// IS_RATED is 0.
bool IsRatePopupDue(int wins) {
  constexpr int FIRST_ASKED_AT = 3;
  constexpr int ASKED_AGAIN_FROM = 10;
  const bool isAskedAgain = wins >= ASKED_AGAIN_FROM && wins % Constant::RATE_COUNT_INTERVAL == 0;
  return wins == FIRST_ASKED_AT || (isAskedAgain && SettingsStore::GetInt(Constant::IS_RATED) == 0);
}

// Needs an exact match: a car priced at 5 wins is found at 5 and not at 6. Cars of other unlock
// types are passed over even at an equal price.
const CarItemData* CarWonAt(int wins) {
  for (const CarItemData& car : GameDataManager::Instance()->GetCarData().itemDatas) {
    if (car.unlockType == UnlockType::CountWin && car.unlockPrice == wins) return &car;
  }
  return nullptr;
}

}  // namespace

void UIInstance::Awake() { BecomeLastingInstance(instance, *this); }

void UIInstance::OnEnable() { GameStateManager::OnGameStateChanged->Subscribe(this, &UIInstance::OnGameStateChanged); }

void UIInstance::Start() {
  safeAreaRect->SetOffsetMin({0, NATIVE_BANNER_HEIGHT});
  nativeBG->SetEnabled(true);
}

void UIInstance::OnDisable() { GameStateManager::OnGameStateChanged->Unsubscribe(this); }

void UIInstance::OnGameStateChanged(GameState current, GameState, const std::any&) {
  // Pausing returns before the repair popup is hidden, so an open one stays through a pause.
  if (current == GameState::Pause) return ShowPause();
  if (current != GameState::Play && uiRepairCarController) uiRepairCarController->Hide();

  // Without a GameManager the mode is None, and none of the three matches.
  if (CurrentMode() == ModeType::Skyvault) ShowForSeasonLevel(current);
  if (CurrentMode() == ModeType::CarJump) ShowForJump(current);
  if (CurrentMode() == ModeType::SpecialCity) ShowForSpecialCity(current);
}

void UIInstance::ShowForSeasonLevel(GameState state) {
  if (state == GameState::ReviceContinue) uiReviveRamp->Show();
  if (state == GameState::Complete) ShowCompletePopup([this] { UILevelCompleteRampMode->Show(); });
}

void UIInstance::ShowForJump(GameState state) {
  if (state == GameState::ReviceContinue) uiReviveJump->Show();
  if (state == GameState::Complete) ShowCompletePopup([this] { UILevelCompleteJumpMode->Show(); });
  if (state == GameState::GameOver) {
    UILevelOverJumpMode->Show();
    ShowMrecSoon(*this);
  }
}

void UIInstance::ShowForSpecialCity(GameState state) {
  if (state == GameState::WaitComplete) UIWaitSPCity->Show();
  if (state != GameState::Complete) return;
  // The mode unlock popup takes the place of the rate, car and reward popups, and closing it leads
  // back to mode selection.
  if (GameManager::Instance->isCanShowUnlockModePopup) {
    ShowRewardUnlockModePopup(GameManager::ReturnToSelectModeScreen);
  } else {
    ShowCompletePopup(ShowRewardPopupSpecialCityMode);
  }
}

void UIInstance::ShowPause() {
  if (CurrentMode() == ModeType::Skyvault) uiPauseRamp->Show();
  if (CurrentMode() == ModeType::CarJump) uiPauseJump->Show();
  if (CurrentMode() == ModeType::SpecialCity) uiPauseSPCity->Show();
}

void UIInstance::ShowCompletePopup(Action OnDone) {
  const int wins = SettingsStore::GetInt(Constant::COMPLETE_COUNT);
  // Rating comes first, and one call shows at most one popup: a car due at the same count is not
  // offered here. Each path hands OnDone on or runs it, so the level's own screen can follow.
  if (IsRatePopupDue(wins)) return ShowRatePopup(std::move(OnDone));

  if (const CarItemData* car = GameManager::Instance->isCanShowUnlockdCarPopup ? CarWonAt(wins) : nullptr) {
    ShowPopupRewardUnlockCar(*car, {}, {}, std::move(OnDone));
    AdsManager::HideMrec();
  } else {
    CallIfSet(OnDone);
  }
}

void UIInstance::ShowRatePopup(Action OnHideComplete) {
  UIRate->Show({}, {}, std::move(OnHideComplete));
  AdsManager::HideMrec();
}

void UIInstance::ShowPopupRewardUnlockCar(const CarItemData& data, Action OnShowStart, Action OnShowComplete,
                                          Action OnHideComplete) {
  // Init must precede Show, or the popup would open without this car's data.
  uiRewardUnlockCar->Init(data);
  uiRewardUnlockCar->Show(std::move(OnShowStart), std::move(OnShowComplete), std::move(OnHideComplete));
}

void UIInstance::ShowRewardUnlockModePopup(Action OnHideComplete) {
  uiRewardUnlockMode->Show({}, {}, std::move(OnHideComplete));
}

void UIInstance::ShowRewardPopupSpecialCityMode() { UISPCityGamePlayManager::ShowRewardPopup(); }

void UIInstance::ShowPopupRepair() {
  // Damage is looked at when the delay ends, so a car repaired within those 3 seconds raises no
  // popup.
  GameManager::Instance->DelayWhilePlaying(REPAIR_POPUP_DELAY, [this] { uiRepairCarController->ShowIfDamaged(); });
}

}  // namespace sky
