/*
 * Offers to multiply the coins of a finished level for a rewarded ad, then leads on to whatever
 * the mode has next. `Init` sets the amounts, `ListenerX3` asks for the ad, and `Pay` adds the
 * extra coins and swaps the offer for Next. `isPaid` is shared by the ad's answer and the two
 * delayed reveals of Missout, so that Missout does not come up after a payment. Both ways out go
 * through `Leave`.
 */
#include "ui/results/UIBonusReward.h"

#include "ads/AdsManager.h"
#include "framework/GameStateManager.h"
#include "framework/UIAnim.h"
#include "gameplay/modes/GameManager.h"
#include "gameplay/modes/LevelFlow.h"
#include "gameplay/progress/UserDataManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "startup/FirebaseEvent.h"
#include "startup/FirebaseManager.h"
#include "ui/CoinEvents.h"
#include "ui/ScreenParts.h"
#include "ui/UIInstance.h"
#include "ui/screens/UIModeRampController.h"

namespace sky {
namespace {

constexpr float MISSOUT_DELAY = 2;  // seconds

}  // namespace

void ReportBonusClick(std::string_view button) {
  FirebaseManager::LogEvent(FirebaseEvent::SCREEN_BONUS_CLICK_EVENT, {{FirebaseEvent::BUTTON_PARAM, button}});
}

void UIBonusScreen::Init(int levelCoins) {
  totalReward = levelCoins;
  previousTxt->SetText(std::to_string(levelCoins));
  // With 100 coins and a factor of 3, the two texts read 100 and 300.
  nextTxt->SetText(std::to_string(levelCoins * Factor()));
}

void UIBonusScreen::Show() { uiAnim->Show(); }

void UIBonusScreen::Hide() {
  AdsManager::HideMrec();
  uiAnim->Hide();
}

void UIBonusScreen::Awake() {
  // Remembered before `Pay` can move the two parts, so that the next opening can put them back.
  rewardStartPos = rewardRect->AnchoredPosition();
  nextStartPos = nextRect->AnchoredPosition();
}

void UIBonusScreen::OnEnable() {
  if (IsUISettingUp()) return;
  uiAnim->OnAnimStatusChanged.Subscribe(this, [this](UIAnimStatus status) {
    if (status != UIAnimStatus::IsShow) return;
    rewardRect->SetAnchoredPosition(rewardStartPos);
    nextRect->SetAnchoredPosition(nextStartPos);
    ShowOffer(true);
  });
  contentUIAnim->OnAnimStatusChanged.Subscribe(this, [this](UIAnimStatus status) {
    if (status != UIAnimStatus::IsShow) return;
    // `isPaid` is read when the delay ends, not when it starts, so a payment in between keeps
    // Missout hidden.
    missoutTween = DelayUnscaled(MISSOUT_DELAY, [this] { SetShown(!isPaid, {btnMissout}); });
  });
  isPaid = false;
  SetShown(true, {btnX3});
  SetShown(false, {btnMissout, btnNext});
  btnX3->onClick.Subscribe(this, &UIBonusScreen::ListenerX3);
  btnMissout->onClick.Subscribe(this, &UIBonusScreen::ListenerMissout);
  btnNext->onClick.Subscribe(this, &UIBonusScreen::ListenerNext);
}

void UIBonusScreen::OnDisable() {
  missoutTween.Cancel();
  Unbind(*this, {btnX3, btnMissout, btnNext});
  totalReward = 0;
  // The widgets may already be gone when the screen is torn down, and one text stands for them all
  // here.
  if (!previousTxt) return;
  uiAnim->OnAnimStatusChanged.Unsubscribe(this);
  contentUIAnim->OnAnimStatusChanged.Unsubscribe(this);
  previousTxt->SetText("");
  nextTxt->SetText("");
}

void UIBonusScreen::ShowOffer(bool isShown) {
  for (const Ref<GameObject>& part : {title, indicator, previous}) part->SetActive(isShown);
}

void UIBonusScreen::ListenerX3() {
  if (AdsManager::IsAdShowing()) return;
  // Copied for the callback, because `OnDisable` sets `totalReward` to zero and `Pay` overwrites
  // it.
  const int levelCoins = totalReward;
  const auto onResult = [this, levelCoins](AdEvent event, AdType) {
    // Once the ad has answered, `DOMissoutUnlessPaid` alone decides about Missout.
    missoutTween.Cancel();
    if (event == AdEvent::ShowSuccess && !isPaid) Pay(levelCoins);
  };
  AdsManager::ShowVideoReward(WhileAlive(onResult), "VideoDoubleCoins", "default");
  ReportBonusClick(FirebaseEvent::X3_COINS_VALUE);
  CoinEvents::ReportEarned(levelCoins, FirebaseEvent::CURRENCY_POSITION_X3_VALUE);
  StartRoutine(DOMissoutUnlessPaid());
}

void UIBonusScreen::Pay(int levelCoins) {
  isPaid = true;
  ShowOffer(false);
  // Both parts move to the same place, half the panel's width to the left of their anchors: x is
  // -400 for a panel 800 wide.
  SetAnchoredX(*rewardRect, -panelRect->Size().x / 2);
  SetAnchoredX(*nextRect, -panelRect->Size().x / 2);
  // Adds only what goes beyond the level's own coins: for 100 coins and a factor of 3 it adds 200,
  // while `totalReward` becomes 300.
  UserDataManager::Instance()->UpdateUserCoin((Factor() - 1) * levelCoins);
  totalReward = Factor() * levelCoins;
  SetShown(false, {btnX3, btnMissout});
  SetShown(true, {btnNext});
}

Routine UIBonusScreen::DOMissoutUnlessPaid() {
  co_await Until([] { return !AdsManager::IsAdShowing(); });
  // After an ad that paid nothing, this gives the player a way out besides trying again.
  SetShown(!isPaid, {btnMissout});
}

void UIBonusScreen::ListenerMissout() { Leave(FirebaseEvent::MISSOUT_VALUE); }

void UIBonusScreen::ListenerNext() { Leave(FirebaseEvent::NEXT_VALUE); }

void UIBonusScreen::Leave(std::string_view button) {
  // An ad takes a moment to cover the screen, and must find it still there.
  if (AdsManager::IsAdShowing()) return;
  ReportBonusClick(button);
  // When a mode unlock is due, its popup comes first and gets `Hide` as a callback. `MoveOn` is
  // not called from here in that case.
  if (GameManager::Instance->isCanShowUnlockModePopup) return GameManager::ActionOnUnlockModeShow([this] { Hide(); });
  Hide();
  MoveOn();
}

void UIBonusReward::MoveOn() {
  LevelFlow::LoadMainMenu([] {
    // Runs as the callback of the menu's loading, and sets the menu state before the ramp screen
    // is shown.
    GameStateManager::Main(false);
    UIInstance::instance->UIModeRamp->Show();
  });
}

void UIBonusJumpMode::MoveOn() { LevelFlow::LoadNextJumpLevel(); }

}  // namespace sky
