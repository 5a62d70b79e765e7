/*
 * Binds five static handlers to the main menu's buttons while the menu is enabled. Four of them
 * send the same click event, told apart by its button parameter, and two of these also change the
 * showroom. The fifth shows a rewarded video and pays coins on its success.
 */
#include "ui/screens/UIMainMenuController.h"

#include "ads/AdsManager.h"
#include "gameplay/Constant.h"
#include "gameplay/progress/UserDataManager.h"
#include "platform/widgets/Button.h"
#include "startup/FirebaseEvent.h"
#include "startup/FirebaseManager.h"
#include "ui/ScreenParts.h"
#include "ui/garage/MainMenuInstance.h"

namespace sky {
namespace {

void ReportClick(const char* button) {
  FirebaseManager::LogEvent(FirebaseEvent::SCREEN_HOME_CLICK_EVENT, {{FirebaseEvent::BUTTON_PARAM, button}});
}

}  // namespace

void UIMainMenuController::GoToPlay() {
  MainMenuInstance::instance->ActiveGarage(false);
  ReportClick(FirebaseEvent::PLAY_VALUE);
}

void UIMainMenuController::GoToShop() { ReportClick(FirebaseEvent::SHOP_VALUE); }

void UIMainMenuController::GoToDailyReward() { ReportClick(FirebaseEvent::DAILY_REWARD_VALUE); }

void UIMainMenuController::GotoGarage() {
  ReportClick(FirebaseEvent::GARAGE_VALUE);
  MainMenuInstance::instance->PresentCar();
}

void UIMainMenuController::AddCoin() {
  // One request can answer several times, for instance with `Show` and later `ShowSuccess`, so the
  // coins hang on the success alone. The callback captures nothing, so it can run after the menu
  // is gone.
  const auto pay = [](AdEvent event, AdType) {
    if (event == AdEvent::ShowSuccess) UserDataManager::Instance()->UpdateUserCoin(Constant::ADS_REWARD_COIN);
  };
  AdsManager::ShowVideoReward(pay, "CoinPlusBtn", "default");
}

void UIMainMenuController::OnEnable() {
  btnPlay->onClick.Subscribe(this, GoToPlay);
  btnShop->onClick.Subscribe(this, GoToShop);
  btnDailyReward->onClick.Subscribe(this, GoToDailyReward);
  btnGarage->onClick.Subscribe(this, GotoGarage);
  btnAddCoin->onClick.Subscribe(this, AddCoin);
}

void UIMainMenuController::OnDisable() { Unbind(*this, {btnPlay, btnShop, btnDailyReward, btnGarage, btnAddCoin}); }

}  // namespace sky
