/*
 * Fills the season cards, the unlock guide and the mission panel from the catalogue and the
 * player's progress. A card is filled by `Init`; its selected look is a separate pair of calls
 * that animate the scale and switch the border's colour at once. The guide keeps pointers to the
 * season's records and draws from them in `FetchData`, so `Init` has to come first. The mission
 * panel writes its text before it shows.
 */
#include "ui/screens/SeasonWidgets.h"

#include <fmt/format.h>

#include "framework/UIAnim.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/ScreenParts.h"
#include "ui/screens/UIModeRampController.h"

namespace sky {
namespace {

constexpr float SELECT_SECONDS = 0.2f;
constexpr float SELECTED_SCALE = 1.2f;
constexpr Color SELECTED_BORDER = Color::Hex(0x1BEBCE);

}  // namespace

void SeasonBtnController::Init(int ID, UIModeRampController& uiController) {
  seasonID = ID;
  uiModeRampController = uiController;
  const GameDataManager& catalogue = *GameDataManager::Instance();
  // Seasons count from 0 and the label from 1, with two digits: 0 reads "Season 01" and 9 reads
  // "Season 10".
  seasonTxt->SetText(fmt::format("Season {:02}", ID + 1));
  seasonStarTxt->SetText(fmt::format("{0}/{1}", UserDataManager::Instance()->GetUserRampSeasonTotalStar(ID),
                                     catalogue.GetRampSeasonTotalStar(ID)));
  seasonAvaImg->SetSprite(catalogue.GetRampSeasonAvatar(ID));
}

void SeasonBtnController::OnRampSeasonButtonSelected() {
  Tweens::Scale(GetTransform(), SELECTED_SCALE, SELECT_SECONDS);
  seasonBorder->SetColor(SELECTED_BORDER);
}

void SeasonBtnController::OnRampSeasonButtonUnSelect() {
  Tweens::Scale(GetTransform(), 1, SELECT_SECONDS);
  seasonBorder->SetColor(WHITE);
}

void SeasonBtnController::OnEnable() {
  if (btn) btn->onClick.Subscribe(this, [] {});
}

void SeasonBtnController::OnDisable() {
  Unbind(*this, {btn});
  // The scaling lasts 0.2 seconds, so the card can be disabled while it still runs.
  Tweens::Kill(GetTransform());
}

void PanelUnlockGuide::Init(int seasonID, int) {
  gameRampSeasonData = GameDataManager::Instance()->GetRampSeasonData(seasonID);
  userRampSeasonData = UserDataManager::Instance()->GetUserRampSeason(seasonID);
  FetchData();
}

void PanelUnlockGuide::FetchData() {
  // Without a catalogue record the picture and the price stay as they were.
  if (!gameRampSeasonData) return;
  seasonAva->SetSprite(GameDataManager::Instance()->GetRampSeasonAvatar(gameRampSeasonData->seasonID));
  unlockPriceTxt->SetText(std::to_string(gameRampSeasonData->unlockPrice));
}

void UILevelMissionController::Show(std::string_view mission) {
  FillMissionsText(mission);
  UIAnim->Show();
}

void UILevelMissionController::FillMissionsText(std::string_view mission) { txtMissions->SetText(mission); }

}  // namespace sky
