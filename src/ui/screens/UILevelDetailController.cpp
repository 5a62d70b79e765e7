/*
 * Fills the level popup and makes its play button start the level shown. `Init` writes the title
 * and the missions, binds the button to the given season and level, then shows the popup. A tap
 * runs `Play`, which stores the choice, hides the garage and both panels, asks for the ad and
 * loads the level last.
 */
#include "ui/screens/UILevelDetailController.h"

#include <fmt/format.h>

#include "ads/AdmobNativeUI.h"
#include "framework/UIAnim.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/modes/LevelFlow.h"
#include "gameplay/progress/UserDataManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/MissionLines.h"
#include "ui/ScreenParts.h"
#include "ui/UIInstance.h"
#include "ui/screens/LevelButtons.h"
#include "ui/screens/UIModeRampController.h"

namespace sky {

void UILevelDetailController::Init(int seasonID, int levelID) {
  // Or the end of the last hide would unbind the button again.
  if (UIAnim->Status() == UIAnimStatus::IsHiding) UIAnim->CompleteAnimation();

  title->SetText(fmt::format("Level {0}", levelID + 1));
  // The catalogue may have no such level; then the mission lines are left alone and no event is
  // raised.
  if (const auto* level = GameDataManager::Instance()->GetRampLevelData(seasonID, levelID)) {
    MissionLines::WriteMain(level->mainMission, mainMissionTxt);
    MissionLines::WriteSub(level->subMission, subMissionTxt);
    onLevelOpened.Raise(seasonID, levelID);
  }
  // The handler of an earlier `Init` holds that level's numbers, and one tap could start both
  // levels if it stayed.
  playBtn->onClick.Unsubscribe(this);
  playBtn->onClick.Subscribe(this, [this, seasonID, levelID] { Play(seasonID, levelID); });
  Show();
}

void UILevelDetailController::Play(int seasonID, int levelID) {
  UserDataManager::Instance()->SetCurrentRampSeasonLevel(seasonID, levelID);
  HideGarage();
  UIInstance::instance->UIModeRamp->Hide();
  Hide();
  LevelFlow::AskForStartOfLevelAd();
  LevelFlow::LoadRampLevel({seasonID, levelID});
}

void UILevelDetailController::Show() { UIAnim->Show(); }

void UILevelDetailController::Hide() { UIAnim->Hide(); }

void UILevelDetailController::OnEnable() {
  if (!IsUISettingUp()) nativeBanner->LoadAd();
}

void UILevelDetailController::OnDisable() {
  Unbind(*this, {playBtn});
  if (nativeBanner) nativeBanner->DestroyAd();
}

}  // namespace sky
