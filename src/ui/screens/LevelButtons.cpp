/*
 * Builds the level lists and decides what a tap on a level does. DOAddLevelButtons creates the
 * buttons one by one and its callback sets each up; their Init methods read the player's progress
 * and pass the lock state to Fill, which binds Play for unlocked levels. Season levels open a
 * detail panel, whereas the other two kinds record the current level, hide the garage and load at
 * once.
 */
#include "ui/screens/LevelButtons.h"

#include <string>

#include "framework/UIAnim.h"
#include "gameplay/Constant.h"
#include "gameplay/modes/LevelFlow.h"
#include "gameplay/progress/UserDataManager.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/ScreenParts.h"
#include "ui/UIInstance.h"
#include "ui/screens/UILevelDetailController.h"
#include "ui/screens/UIModeJumpController.h"

namespace sky {
namespace {

constexpr float BUTTON_INTERVAL = 0.1f;  // seconds of game time
constexpr float SHAKE_SECONDS = 0.5f;
constexpr Vec3 SHAKE_DEGREES{0, 0, 10};

// No stored result counts as no stars. A main mission with 2 stars and three others with 1, 0 and
// 1 give 4.
int StarsOf(const UserLevelData* result) {
  if (!result) return 0;
  int stars = result->mainMission.missionStar;
  for (const UserLevelDataSubMission& mission : result->subMissions) stars += mission.missionStar;
  return stars;
}

}  // namespace

// Prefab and container are taken by value because the routine outlives the call; `buttons` is a
// reference, so the caller's vector must live until the routine ends. The first button comes
// without a wait, and 20 of them take 2 seconds.
Routine DOAddLevelButtons(Template prefab, Ref<GameObject> container, int count, std::vector<Ref<GameObject>>& buttons,
                          std::function<void(GameObject&, int)> init) {
  for (int i = 0; i < count; ++i) {
    buttons.emplace_back(Instantiate(prefab, container.Get()));
    init(*buttons.back(), i);
    co_await Seconds(BUTTON_INTERVAL);
  }
}

// Does not stop a DOAddLevelButtons that is still running, which would go on adding to the emptied
// vector; stop that routine first.
void DestroyLevelButtons(std::vector<Ref<GameObject>>& buttons) {
  for (const Ref<GameObject>& button : buttons) {
    if (button) Destroy(*button);
  }
  buttons.clear();
}

void HideGarage() {
  if (UIInstance::instance->UIGara) UIInstance::instance->UIGara->Hide();
}

void StartJumpLevel(int levelID) {
  UserDataManager::Instance()->SetCurrentJumpModeLevel(levelID);
  HideGarage();
  UIInstance::instance->UIModeJump->Hide();
  LevelFlow::AskForStartOfLevelAd();
  LevelFlow::LoadJumpLevel(levelID);
}

void LevelButtonBase::Fill(int level, bool isUnlocked, bool isHighest) {
  // Levels count from 0 inside and from 1 on screen: level 4 is named "level5" and shows 5.
  levelID = level;
  GetObject().name = "level" + std::to_string(level + 1);
  levelTxt->SetText(std::to_string(level + 1));
  levelState = isUnlocked ? LevelState::Unlocked : LevelState::Locked;
  lockGO->SetActive(!isUnlocked);

  btn->keys = isHighest ? std::vector{Key::Enter} : std::vector<Key>{};
  // Drops whatever an earlier Fill bound, so that filling a button again neither doubles Play nor
  // leaves it on a level that is now locked.
  btn->onClick.Unsubscribe(this);
  if (!isUnlocked) return;
  btn->SetInteractable(true);
  btn->onClick.Subscribe(this, &LevelButtonBase::Play);
}

// Nothing binds the button again on enabling, so after this it needs another Fill to react.
void LevelButtonBase::OnDisable() { Unbind(*this, {btn}); }

void ShakingLevelButton::Fill(int level, bool isUnlocked, bool isHighest) {
  // Goes first, because it removes this object's subscriptions and would take Shake with them.
  LevelButtonBase::Fill(level, isUnlocked, isHighest);
  btnAva->SetSprite(!isUnlocked ? spriteLock : isHighest ? spriteHighest : spriteUnlock);
  if (!isUnlocked) btn->onClick.Subscribe(this, &ShakingLevelButton::Shake);
}

void ShakingLevelButton::Shake() {
  // Blocks further taps for the half second, so that a second shake cannot start from a tilted
  // button.
  btn->SetInteractable(false);
  Tweens::ShakeRotation(GetTransform(), SHAKE_SECONDS, SHAKE_DEGREES).OnComplete([this] {
    btn->SetInteractable(true);
  });
}

void LevelRampBtnController::Init(int season, int level) {
  const UserDataManager& progress = *UserDataManager::Instance();
  const bool isUnlocked = progress.IsLevelUnlocked(season, level);
  seasonID = season;
  Fill(level, isUnlocked, isUnlocked && level == progress.GetHighestRampSeasonLevel(season));
  iconCar->SetSprite(isUnlocked ? spriteCarUnlock : spriteCarLock);

  starsContainer->SetActive(isUnlocked);
  const int earned = StarsOf(progress.GetUserRampLevelData(season, level));
  // Lights the first `earned` stars: with 4 earned out of 6, indices 0 to 3 are on. A surplus is
  // ignored.
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < earned);
}

void LevelRampBtnController::Play() { UIInstance::instance->UILevelDetail->Init(seasonID, levelID); }

void LevelJumpBtnController::Init(int level) {
  const UserDataManager& progress = *UserDataManager::Instance();
  Fill(level, progress.IsLevelJumpUnlocked(level), level == progress.GetHighestJumpModeLevel());
}

void LevelJumpBtnController::Play() { StartJumpLevel(levelID); }

void LevelButtonController::Init(int level) {
  const UserDataManager& progress = *UserDataManager::Instance();
  const bool isUnlocked = progress.IsLevelUnlocked(level), isHighest = level == progress.GetHighestLevel();
  Fill(level, isUnlocked, isHighest);
  buttonImg->SetSprite(stateSprites[!isUnlocked ? 0 : isHighest ? 1 : 2]);
}

void LevelButtonController::Play() {
  // Stored before loading, since the fail screen's restart reads the current level back.
  UserDataManager::Instance()->SetCurrentLevel(levelID);
  HideGarage();
  LevelFlow::LoadLevel(Constant::SCENE_GAMEPLAY, Constant::LEVEL_PREFIX + std::to_string(levelID));
}

}  // namespace sky
