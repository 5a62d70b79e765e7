/*
 * Prices a graded jump and handles the buttons of the jump's success and game-over screens. On
 * success, the base class calls Prepare, which runs FetchData to add the rows and credit them, and
 * DOReveal then animates those rows; Next hands the total to the bonus screen. The game-over
 * screen stands apart from that base: its OnEnable binds the buttons, pays a fixed sum and starts
 * the delayed reveal of the buttons.
 */
#include "ui/results/UIJumpSuccessController.h"

#include "ads/AdsManager.h"
#include "framework/UIAnim.h"
#include "gameplay/Constant.h"
#include "gameplay/modes/JumpGameManager.h"
#include "gameplay/modes/LevelFlow.h"
#include "gameplay/progress/UserDataManager.h"
#include "platform/widgets/Button.h"
#include "startup/FirebaseEvent.h"
#include "ui/ScreenParts.h"
#include "ui/UIInstance.h"
#include "ui/results/UIBonusReward.h"

namespace sky {
namespace {

// Seconds.
constexpr float ROW_STEP = 0.5f;
constexpr float GAME_OVER_BUTTONS_DELAY = 3;

struct JumpPrices {
  int perMetre = 0;
  int perSecond = 0;
};

// A grade outside the three cases is priced at zero, so the screen still gets both rows, each
// showing 0, and credits 0.
JumpPrices PricesOf(FinishType grade) {
  using namespace Constant;
  switch (grade) {
    case FinishType::NotBad:
      return {JUMP_LEVEL_DISTANCE_REWARD_NOTBAD, JUMP_LEVEL_TIME_REWARD_NOTBAD};
    case FinishType::Great:
      return {JUMP_LEVEL_DISTANCE_REWARD_GREAT, JUMP_LEVEL_TIME_REWARD_GREAT};
    case FinishType::Excellent:
      return {JUMP_LEVEL_DISTANCE_REWARD_EXCELLENT, JUMP_LEVEL_TIME_REWARD_EXCELLENT};
    default:
      return {};
  }
}

}  // namespace

void UIJumpSuccessController::FetchData() {
  const JumpGameManager& game = *JumpGameManager::Current();
  const JumpPrices prices = PricesOf(game.GetFinishType());
  // Each part is cut to whole coins before the sum, so the credit equals the two rows as shown. At
  // 3 coins a metre, 10.9 metres come to 32.7 and pay 32.
  const int forDistance = static_cast<int>(game.Distance() * prices.perMetre);
  const int forTime = static_cast<int>(game.CurrentPlayTime() * prices.perSecond);
  AddReward("Distance ", forDistance);
  AddReward("Time On Air ", forTime);
  Credit(forDistance + forTime);
}

Routine UIJumpSuccessController::DOReveal() { return DORevealRewards(ROW_STEP); }

void UIJumpSuccessController::ActionHome() {
  // On true the unlock popup has taken over and its callback hides the panel, so neither the
  // hiding nor the loading below may run as well.
  if (LeavesByUnlockedMode()) return;
  AdsManager::HideMrec();
  uiAnim->Hide();
  LevelFlow::LoadMainMenu();
}

void UIJumpSuccessController::ActionReplay() {
  if (LeavesByUnlockedMode()) return;
  AdsManager::HideMrec();
  uiAnim->Hide();
  LevelFlow::ReloadJumpLevel();
}

void UIJumpSuccessController::ActionNext() {
  uiAnim->Hide();
  UIBonusJumpMode& bonus = *UIInstance::instance->UIBonusJumpMode;
  bonus.Init(totalReward);
  bonus.Show();
}

void UIJumpBadController::OnEnable() {
  if (IsUISettingUp()) return;
  btnHome->onClick.Subscribe(this, &UIJumpBadController::ActionHome);
  btnReplay->onClick.Subscribe(this, &UIJumpBadController::ActionReplay);
  btnSkip->onClick.Subscribe(this, &UIJumpBadController::ActionSkip);
  StartRoutine(DORevealButtons());
  FetchData();
}

void UIJumpBadController::OnDisable() {
  if (GameManager::Instance) AdsManager::HideMrec();
  Unbind(*this, {btnHome, btnReplay, btnSkip});
}

Routine UIJumpBadController::DORevealButtons() {
  SetActiveButtons(false);
  // Counted in unscaled seconds, unlike the game time that paces the success screen.
  co_await UnscaledSeconds(GAME_OVER_BUTTONS_DELAY);
  SetActiveButtons(true);
}

void UIJumpBadController::SetActiveButtons(bool isActive) { SetShown(isActive, {btnHome, btnReplay, btnSkip}); }

void UIJumpBadController::FetchData() {
  // Paid on opening and not on a press, so the coins stay whichever button is used to leave.
  UserDataManager::Instance()->UpdateUserCoin(Constant::JUMP_LEVEL_BAD_REWARD);
  TextExtension::DONumber(totalRewardTxt, 0, Constant::JUMP_LEVEL_BAD_REWARD);
}

void UIJumpBadController::ActionHome() {
  uiAnim->Hide();
  LevelFlow::LoadMainMenu();
}

void UIJumpBadController::ActionReplay() {
  uiAnim->Hide();
  LevelFlow::ReloadJumpLevel();
}

void UIJumpBadController::ActionSkip() {
  ReportBonusClick(FirebaseEvent::SKIP_VALUE);
  uiAnim->Hide();
  LevelFlow::LoadNextJumpLevel();
}

}  // namespace sky
