/*
 * Opens a season's level list, or the guide to its price while it is locked. `Init` selects the
 * season, may unlock it and picks which of the two parts is active; `Show` adds the buttons once
 * the panel is up. They share `currentSelectedSeason`, which is read when showing ends and not
 * when it starts.
 */
#include "ui/screens/UIModeRampController.h"

#include "framework/GameStateManager.h"
#include "framework/UIAnim.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "platform/widgets/Text.h"
#include "ui/screens/LevelButtons.h"
#include "ui/screens/SeasonWidgets.h"

namespace sky {

void UIModeRampController::Show() {
  UIAnim->Show({}, [this] {
    if (currentSelectedSeason == NO_SEASON) return;
    const int count = std::ssize(GameDataManager::Instance()->GetRampSeasonLevels(currentSelectedSeason));
    // The season is copied, so buttons still to come keep it even if the selection changes
    // meanwhile.
    const auto init = [season = currentSelectedSeason](GameObject& button, int level) {
      button.Require<LevelRampBtnController>().Init(season, level);
    };
    lvlBtnRoutine = StartRoutine(DOAddLevelButtons(levelRampPrefab, levelsBtnContainer, count, levelBtns, init));
  });
}

void UIModeRampController::Hide() { UIAnim->Hide(); }

void UIModeRampController::Init(int seasonID) {
  currentSelectedSeason = seasonID;
  const GameDataManager& catalogue = *GameDataManager::Instance();
  UserDataManager& progress = *UserDataManager::Instance();
  const int price = catalogue.GetRampSeasonUnlockPrice(seasonID);
  const bool opensByStars = catalogue.GetRampSeasonUnlockType(seasonID) == RampData::UnlockType::HasStar;
  // The total over all seasons counts, and reaching the price is enough: at a price of 30, 30
  // stars unlock and 29 do not.
  if (opensByStars && progress.GetTotalAllRampSeasonStar() >= price) {
    progress.UpdateUserRampSeasonUnlockAmount(seasonID, -price);
  }

  if (seasonID == 0) title->SetText("Skyvault Mode");
  if (seasonID == 1) title->SetText("City");

  if (unlockGuide) {
    // Asked after the unlocking above, or a season opened just now would still show the guide.
    const bool isLocked = !progress.IsRampSeasonUnlocked(seasonID);
    levelsContainer->SetActive(!isLocked);
    unlockGuide->GetObject().SetActive(isLocked);
    if (isLocked) unlockGuide->Init(seasonID, price);
  }
  onSeasonOpened.Raise(seasonID);
}

void UIModeRampController::OnEnable() {
  if (GameStateManager::CurrentState() == GameState::Main) Init(UserDataManager::Instance()->GetCurrentRampSeason());
}

void UIModeRampController::OnDisable() {
  // Stopped before the buttons are destroyed, since it adds to the same list.
  lvlBtnRoutine.Cancel();
  DestroyLevelButtons(levelBtns);
}

}  // namespace sky
