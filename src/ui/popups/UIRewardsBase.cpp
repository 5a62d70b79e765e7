/*
 * Runs the special city's timed offers and the screen that picks one. While an offer is open,
 * `Update` counts down and answers No at zero, and an ad on screen stops that count. Both answers
 * of the bonus offer meet in `PayAndClose`, which closes first and pays afterwards. Closing
 * returns the game to `Play` and starts the session's clock afresh.
 */
#include "ui/popups/UIRewardsBase.h"

#include <fmt/format.h>

#include "ads/AdmobNativeUI.h"
#include "ads/AdsManager.h"
#include "framework/GameStateManager.h"
#include "framework/UIAnim.h"
#include "gameplay/Constant.h"
#include "gameplay/modes/SPCityGameManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "platform/core/Random.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/ScreenParts.h"
#include "ui/hud/UISPCityGamePlayManager.h"

namespace sky {
namespace {

constexpr float NO_BUTTON_DELAY = 3;  // seconds
constexpr int FLYING_COINS_FOR_NO = 2;
constexpr int FLYING_COINS_FOR_AD = 5;

}  // namespace

void UIRewardsBase::OnEnable() {
  if (IsUISettingUp()) return;
  nativeBanner->LoadAd();
  ShowNoButton();
  btnYes->onClick.Subscribe(this, &UIRewardsBase::YesAction);
  btnNo->onClick.Subscribe(this, &UIRewardsBase::NoAction);
  timeRemain = Constant::SPCITY_UI_REWARD_TIME_REMAIN;
  isOpen = true;
  // Holds the session's clock until `ClosePopup` sets it going again.
  SPCityGameManager::Current()->isCountDown = false;
}

void UIRewardsBase::Update() {
  // It stands still from the tap on Yes until the ad has answered.
  if (!isOpen || AdsManager::IsAdShowing()) return;
  timeRemain -= Time::Delta();
  if (timeRemain <= 0) NoAction();
}

void UIRewardsBase::OnDisable() {
  isOpen = false;
  // Keeps a reveal that is still pending from showing No after the popup has closed.
  noReveal.Cancel();
  Unbind(*this, {btnYes, btnNo});
  if (nativeBanner) nativeBanner->DestroyAd();
}

void UIRewardsBase::ShowNoButton() {
  SetShown(false, {btnNo});
  noReveal = DelayUnscaled(NO_BUTTON_DELAY, [this] { SetShown(true, {btnNo}); });
}

void UIRewardsBase::ClosePopup() {
  // Cleared before the hiding starts, so that `Update` cannot answer No again while the popup is
  // still on its way out.
  isOpen = false;
  _uiAnim->Hide();
  GameStateManager::Play();
  SPCityGameManager& game = *SPCityGameManager::Current();
  game.isCountDown = true;
  game.ResetTime();
}

void UIExtraBonusController::OnEnable() {
  UIRewardsBase::OnEnable();
  FetchData();
}

int UIExtraBonusController::Factor() const {
  if (_multipleType == MultipleType::X2) return 2;
  // `None` gives 0, which `FetchData` takes as no multiple to show.
  return _multipleType == MultipleType::X3 ? 3 : 0;
}

// With a city reward of 100, `X3` makes this 300 and the text reads "100 x3".
int UIExtraBonusController::AdCoins() const { return Factor() * Constant::REWARD_CITY; }

void UIExtraBonusController::FetchData() {
  txtReward->SetText(fmt::format("{} {}", Constant::REWARD_CITY, Factor() > 0 ? fmt::format("x{}", Factor()) : ""));
}

void UIExtraBonusController::YesAction() {
  if (AdsManager::IsAdShowing()) return;
  const auto onResult = [this](AdEvent event, AdType) {
    // An ad that fails or is given up pays nothing and leaves the offer open, with its count going
    // on.
    if (event == AdEvent::ShowSuccess) PayAndClose(AdCoins(), FLYING_COINS_FOR_AD);
  };
  AdsManager::ShowVideoReward(WhileAlive(onResult), "ExtraAdsSPCity", "default");
}

void UIExtraBonusController::NoAction() {
  if (!AdsManager::IsAdShowing()) PayAndClose(Constant::REWARD_CITY, FLYING_COINS_FOR_NO);
}

void UIExtraBonusController::PayAndClose(int coins, int flyingCoins) {
  // Pays at most once for an opening. `ClosePopup` ends the open state, so a tap during the hiding
  // animation finds nothing to pay.
  if (!IsOpen()) return;
  ClosePopup();
  UserDataManager::Instance()->UpdateUserCoin(coins);
  // The number of flying icons is only for show and does not depend on the coins paid.
  UISPCityGamePlayManager::Current()->SpawnIconMoney({}, flyingCoins);
}

void UIRewardSPCityController::OnEnable() {
  // In any other state nothing is subscribed, so no reward popup follows.
  if (GameStateManager::CurrentState() != GameState::Complete) return;
  _uiAnim->OnAnimStatusChanged.Subscribe(this, [this](UIAnimStatus status) {
    if (status == UIAnimStatus::IsShow) SelectReward();
  });
}

void UIRewardSPCityController::OnDisable() {
  if (_uiAnim) _uiAnim->OnAnimStatusChanged.Unsubscribe(this);
}

void UIRewardSPCityController::ShowRewardCoins() {
  // The shift by one skips the first entry: among four, the index is drawn from three and lands on
  // 1 to 3. The size check also keeps `size() - 1` from wrapping round on an empty list.
  if (uiRewards.size() > 1) uiRewards[1 + Random::Game().Index(uiRewards.size() - 1)]->Show();
}

}  // namespace sky
