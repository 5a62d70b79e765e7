#include "ui/garage/UICoinsController.h"

#include <string>

#include "gameplay/progress/UserDataManager.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Text.h"
#include "ui/ScreenParts.h"

namespace sky {

void UICoinsController::OnEnable() {
  if (IsUISettingUp()) return;
  progress = UserDataManager::Instance();
  if (!progress) return;
  progress->OnCoinChanged.Subscribe(this, &UICoinsController::OnCoinChanged);
  // A count that was under way when it was hidden would end on an older total.
  Tweens::Complete(*coinsTxt);
  coinsTxt->SetText(std::to_string(progress->GetUserCoin()));
}

void UICoinsController::OnDisable() {
  if (progress) progress->OnCoinChanged.Unsubscribe(this);
}

void UICoinsController::OnCoinChanged(int preCoins, int coins) { TextExtension::DONumber(coinsTxt, preCoins, coins); }

}  // namespace sky
