/*
 * Shows what a season level earned: main stars, mission stars, then a list of coin rewards. The
 * base class drives it: Prepare resets the star blocks and credits the coins, then DOReveal runs
 * its four stages strictly one after another. Because the last stages move the blocks away, their
 * resting places are saved in Awake and restored at the next opening. The buttons end the run or
 * pass the total on to the bonus screen.
 */
#include "ui/results/UILevelCompleteController.h"

#include "ads/AdsManager.h"
#include "framework/GameStateManager.h"
#include "framework/UIAnim.h"
#include "gameplay/missions/MissionProgressController.h"
#include "gameplay/modes/LevelFlow.h"
#include "gameplay/modes/RampGameManager.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Layout.h"
#include "shell/SoundManager.h"
#include "ui/MissionLines.h"
#include "ui/ScreenParts.h"
#include "ui/UIInstance.h"
#include "ui/results/MissionStars.h"
#include "ui/results/UIBonusReward.h"

namespace sky {
namespace {

using ESubMissionType = SubMissionGameData::ESubMissionType;

// Seconds of game time.
constexpr float BLOCK_FADE = 0.3f;
constexpr float FIRST_STAR_DELAY = 1;
constexpr float STAR_STEP = 0.2f;
constexpr float BLOCK_MOVE = 0.1f;
constexpr float ROW_STEP = 0.2f;

// A type without a title gets an empty one, which makes AddReward leave the row's template texts
// alone. GetReward skips RaceTime before it would ask for a title.
std::string_view RewardTitle(ESubMissionType type) {
  switch (type) {
    case ESubMissionType::NitroMeter:
      return "Nitro Meter";
    case ESubMissionType::NitroPickup:
      return "Nitro Pickup";
    case ESubMissionType::AirTime:
      return "Air Time";
    case ESubMissionType::ObstacleCrash:
      return "Obstacle Crash";
    case ESubMissionType::PerfectLevel:
      return "Perfect Level";
    default:
      return {};
  }
}

}  // namespace

void UILevelCompleteController::Awake() {
  // The base saves the title's resting place here, so an override has to call it.
  UIResultScreen::Awake();
  mainStarsStartPos = mainStarsRtf->AnchoredPosition();
  subStarsStartPos = subStarsRtf->AnchoredPosition();
}

void UILevelCompleteController::OnDisable() {
  UIResultScreen::OnDisable();
  MissionStars::Clear(mainMissionStars, {});
  MissionStars::Clear(subMissionStars, submissionTxt);
}

void UILevelCompleteController::FetchData() {
  const RampGameManager* game = MissionStars::LevelInPlay();
  if (!game) return;
  MissionLines::WriteSub(game->CurrentLevelData().subMission, submissionTxt);
  MissionStars::LightMain(*game, mainMissionStars);
  MissionStars::LightSub(*game, subMissionStars);
  GetReward();
}

void UILevelCompleteController::Prepare() {
  mainStarsRtf->SetAnchoredPosition(mainStarsStartPos);
  subStarsRtf->SetAnchoredPosition(subStarsStartPos);
  mainStarsGroup->group->SetAlpha(0);
  subStarsGroup->group->SetAlpha(0);
  GetReward();
  // The rows were only just added; the fitter has to be marked before DOShow rebuilds the layout,
  // so that its size takes them in.
  rewardsSizeFilter->SetDirty();
}

void UILevelCompleteController::GetReward() {
  const RampGameManager& game = *RampGameManager::Current();
  int coins = game.LevelReward();
  AddReward("Level Reward", coins);
  // A coin for each whole metre, second or piece.
  for (const auto [type, value] : game.subMissionsProgressController->GetMissions()) {
    // Race time earns no coins and gets no row. With a level reward of 100, an air time of 3.7, 4
    // nitro pickups and a race time of 42, the rows read 100, 3 and 4 and the credit is 107.
    if (type == ESubMissionType::RaceTime) continue;
    AddReward(RewardTitle(type), static_cast<int>(value));
    coins += static_cast<int>(value);
  }
  Credit(coins);
}

Routine UILevelCompleteController::DOReveal() {
  co_await DOMainStars();
  co_await DOSubStars();
  co_await DOMoveBlocks();
  co_await DORevealRewards(ROW_STEP);
}

Routine UILevelCompleteController::DOMainStars() {
  const size_t earned = RampGameManager::Current()->StarMainMission();
  mainStarsGroup->DoFadeAlpha(0, 1, BLOCK_FADE);
  // The fade runs inside this delay. With three stars earned, they start at 1, 1.2 and 1.4
  // seconds, and the stage ends at 1.8.
  co_await Seconds(FIRST_STAR_DELAY);
  for (size_t i = 0; i < earned; ++i) {
    ShowStar(*mainMissionStars.at(i), STAR_STEP);
    co_await Seconds(STAR_STEP);
  }
  co_await Seconds(STAR_STEP);
}

Routine UILevelCompleteController::DOSubStars() {
  const Ref<RampGameManager> game = RampGameManager::Current();
  // A copy, since the routine sleeps between stars and a reference into the level data could
  // dangle if the level went away meanwhile. The game is tested again after each sleep for the
  // same reason.
  const std::vector<SubMissionGameData> missions = game->CurrentLevelData().subMission;
  MissionLines::WriteSub(missions, submissionTxt);
  subStarsGroup->DoFadeAlpha(0, 1, BLOCK_FADE);
  co_await Seconds(BLOCK_FADE);
  for (size_t i = 0; i < missions.size(); ++i) {
    if (game && game->IsSubMissionDone(missions[i])) ShowStar(*subMissionStars.at(i), STAR_STEP);
    // A mission that was not done takes its step too, so each star keeps its own moment: three
    // missions always last 0.3 + 3 * 0.2 + 0.2 = 1.1 seconds.
    co_await Seconds(STAR_STEP);
  }
  co_await Seconds(STAR_STEP);
}

Routine UILevelCompleteController::DOMoveBlocks() {
  const std::vector blocks{completeTitleRtf, mainStarsRtf, subStarsRtf};
  for (const Ref<RectTransform>& block : blocks) {
    // Half of both heights puts a block that is anchored and pivoted at its middle just above the
    // content. For a content of 1000 and a block of 200 the target is 600, which leaves the
    // block's lower edge at 500, the content's top.
    Tweens::AnchorPosY(*block, (contentRtf->Size().y + block->Size().y) / 2, BLOCK_MOVE).SetEase(Ease::Linear);
    co_await Seconds(BLOCK_MOVE);
  }
}

void UILevelCompleteController::ShowStar(GameObject& star, float duration) {
  // Shrunk before it is activated, or the star would flash at full size.
  star.GetTransform().SetLocalScale(Vec3(0));
  star.SetActive(true);
  Tweens::Scale(star.GetTransform(), 1, duration).SetEase(Ease::OutBack).OnStart([] { SoundManager::Play("StarSfx"); });
}

void UILevelCompleteController::ActionHome() {
  // Comes before the popup check, so the run is ended on both ways out.
  LevelFlow::EndRun();
  if (LeavesByUnlockedMode()) return;
  uiAnim->Hide();
  LevelFlow::LoadMainMenu();
}

void UILevelCompleteController::ActionReplay() {
  AdsManager::HideMrec();
  LevelFlow::EndRun();
  if (LeavesByUnlockedMode()) return;
  GameStateManager::Restart();
  uiAnim->Hide();
  LevelFlow::ReloadRampLevel();
}

void UILevelCompleteController::ActionNext() {
  UIBonusReward& bonus = *UIInstance::instance->UIBonusReward;
  // The total is handed over before the panel hides, because OnDisable sets it to zero.
  bonus.Init(totalReward);
  uiAnim->Hide();
  bonus.Show();
}

}  // namespace sky
