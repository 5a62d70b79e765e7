/*
 * Runs a result screen from opening to clean-up. OnEnable hides the content and waits for the
 * panel to report IsShow, which starts DOShow: Prepare adds and credits the rows, then rows, total
 * and title are parked out of view on the left. After the title's slide, the mode's DOReveal leads
 * into DORevealRewards, which brings in rows and total and at last shows Replay and Next.
 * OnDisable destroys the rows and zeroes the total, so the next opening starts empty.
 */
#include "ui/results/UIResultScreen.h"

#include <cmath>

#include "framework/UIAnim.h"
#include "gameplay/modes/GameManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/Text.h"
#include "shell/SoundManager.h"
#include "startup/FirebaseEvent.h"
#include "ui/CoinEvents.h"
#include "ui/ScreenParts.h"

namespace sky {
namespace {

// Seconds of game time.
constexpr float TITLE_SLIDE = 0.5f;
constexpr float TOTAL_COUNT = 2;
constexpr float LATE_BUTTONS_DELAY = 4;  // from when the total starts to move

void Punch() { SoundManager::Play("PunchSFX"); }

}  // namespace

void UIResultScreen::Awake() { completeTitleStartPos = completeTitleRtf->AnchoredPosition(); }

void UIResultScreen::OnEnable() {
  if (IsUISettingUp()) return;
  ShowMrecSoon(*this);
  uiAnim->OnAnimStatusChanged.Subscribe(this, [this](UIAnimStatus status) {
    if (status == UIAnimStatus::IsShow) StartRoutine(DOShow());
  });
  // Out of sight while the panel fades in.
  contentRtf->GetObject().SetActive(false);
  ShowLateButtons(false);
  btnHome->onClick.Subscribe(this, &UIResultScreen::ActionHome);
  btnReplay->onClick.Subscribe(this, &UIResultScreen::ActionReplay);
  btnNext->onClick.Subscribe(this, &UIResultScreen::ActionNext);
}

void UIResultScreen::OnDisable() {
  if (uiAnim) uiAnim->OnAnimStatusChanged.Unsubscribe(this);
  Unbind(*this, {btnHome, btnReplay, btnNext});
  for (const Ref<RectTransform>& row : rewardItems) {
    if (row) Destroy(row->GetObject());
  }
  rewardItems.clear();
  totalReward = 0;
  if (!totalText) return;
  // A count still running would write over the text that is cleared below.
  Tweens::Kill(*totalRewardRft);
  Tweens::Kill(*totalText);
  totalText->SetText("");
}

Routine UIResultScreen::DOShow() {
  contentRtf->GetObject().SetActive(true);
  rewardsLayoutGroup->SetEnabled(true);
  Prepare();
  RebuildLayout(*rewardsRtf);
  // The layout group has placed the rows once; left enabled, it could put them back in place while
  // they are being tweened.
  rewardsLayoutGroup->SetEnabled(false);

  const float rowsRight = std::abs(rewardsRtf->OffsetMax().x);
  // Rows are placed by their middle, measured from the left edge. A row 400 wide with an inset of
  // 50 starts at -250, so its right edge is at -50; the reveal ends at 200, flush with that edge.
  for (const Ref<RectTransform>& row : rewardItems) SetAnchoredX(*row, -row->Size().x / 2 - rowsRight);
  // OffsetMax moves with the position, so the total goes to its resting place before it is
  // measured.
  SetAnchoredX(*totalRewardRft, 0);
  SetAnchoredX(*totalRewardRft, -totalRewardRft->Size().x - std::abs(totalRewardRft->OffsetMax().x));

  const float offLeft = -(contentRtf->Size().x + completeTitleRtf->Size().x) / 2;
  // The height is restored as well, since a mode may have moved the title up during its reveal.
  completeTitleRtf->SetAnchoredPosition({offLeft, completeTitleStartPos.y});
  Tweens::AnchorPosX(*completeTitleRtf, 0, TITLE_SLIDE).SetEase(Ease::OutBack).OnComplete(Punch);
  co_await Seconds(TITLE_SLIDE);
  co_await DOReveal();
}

Routine UIResultScreen::DORevealRewards(float step) {
  for (size_t i = 0; i < rewardItems.size(); ++i) {
    RectTransform& row = *rewardItems[i];
    Tweens::AnchorPosX(row, row.Size().x / 2, step).SetEase(Ease::InQuad).OnComplete(Punch);
    co_await Seconds(step);
  }
  co_await Seconds(step);

  Tweens::AnchorPosX(*totalRewardRft, 0, step).SetEase(Ease::InQuad).OnComplete(WhileAlive([this] {
    Punch();
    TextExtension::DONumber(totalText, 0, totalReward, TOTAL_COUNT, "#0", [] { SoundManager::Play("CashOn"); });
  }));
  co_await Seconds(LATE_BUTTONS_DELAY);
  ShowLateButtons(true);
}

void UIResultScreen::AddReward(std::string_view title, int amount) {
  GameObject& row = Instantiate(rewardItemPrefab, rewardItemContainer.Get());
  if (!title.empty()) row.Require<RewardItemController>().SetReward(title, amount);
  rewardItems.emplace_back(RectOf(row));
}

void UIResultScreen::Credit(int coins) {
  // Replaces the total, while every call pays the player, so pass the sum of the rows and not one
  // row at a time.
  totalReward = coins;
  UserDataManager::Instance()->UpdateUserCoin(coins);
  CoinEvents::ReportEarned(coins, FirebaseEvent::CURRENCY_POSITION_INGAME_WIN_VALUE);
}

bool UIResultScreen::LeavesByUnlockedMode() {
  if (!GameManager::Instance->isCanShowUnlockModePopup) return false;
  GameManager::ActionOnUnlockModeShow([this] { uiAnim->Hide(); });
  return true;
}

void UIResultScreen::ShowLateButtons(bool isShown) { SetShown(isShown, {btnReplay, btnNext}); }

}  // namespace sky
