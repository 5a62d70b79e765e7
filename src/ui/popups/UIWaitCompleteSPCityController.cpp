/*
 * Counts down to the ad at the end of a special-city session. At zero it asks for the ad and moves
 * the state to `Complete`, and its own state listener then hides the popup.
 */
#include "ui/popups/UIWaitCompleteSPCityController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "ads/AdsManager.h"
#include "framework/GameStateManager.h"
#include "framework/UIAnim.h"
#include "gameplay/Constant.h"
#include "gameplay/modes/SPCityGameManager.h"
#include "platform/widgets/Text.h"

namespace sky {

void UIWaitCompleteSPCityController::OnEnable() {
  // After an early return `isCounting` is still false, so `Update` does nothing.
  if (GameStateManager::CurrentState() != GameState::WaitComplete || !SPCityGameManager::Current()) return;
  GameStateManager::OnGameStateChanged->Subscribe(this, &UIWaitCompleteSPCityController::OnGameStateChanged);
  ResetTime();
}

void UIWaitCompleteSPCityController::OnDisable() {
  isCounting = false;
  GameStateManager::OnGameStateChanged->Unsubscribe(this);
}

void UIWaitCompleteSPCityController::ResetTime() {
  counterTime = *Constant::SPCTIY_TIME_WAIT_COMPLETE;
  isCounting = true;
}

void UIWaitCompleteSPCityController::UpDateCounterTime() {
  if (!isCounting) return;
  counterTime -= Time::Delta();
  // Rounds up, so 2.3 seconds reads "3s", and a last long frame cannot show a negative number.
  txtTimeShowAds->SetText(fmt::format("Ads shows in {}s...", std::max(static_cast<int>(std::ceil(counterTime)), 0)));
  if (counterTime > 0) return;
  // Cleared first, so that the ad is asked for once in a countdown.
  isCounting = false;
  AdsManager::ShowInterstitial([](AdEvent, AdType) {}, "EndSessionSPCity");
  // Does not wait for the ad, whose callback is empty.
  GameStateManager::Complete();
}

void UIWaitCompleteSPCityController::OnGameStateChanged(GameState current, GameState, const std::any&) {
  if (current == GameState::Complete) _uiAnim->Hide();
}

}  // namespace sky
