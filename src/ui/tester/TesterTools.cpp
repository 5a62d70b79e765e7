/*
 * Gives testers their unlocks and the switches of the play display. A switch is kept in the
 * settings store, and its setter raises an event; the display's controller listens to it, so the
 * tester panel needs no reference to the display. The unlocks write to the player's progress, with
 * prices and level counts taken from the catalogue. The small field and toggle components only
 * read the store when they are enabled.
 */
#include "ui/tester/TesterTools.h"

#include <cmath>

#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "platform/core/Format.h"
#include "platform/storage/SettingsStore.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/CarHandling.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "shell/DebugMode.h"

namespace sky {
namespace {

constexpr int TESTER_COINS = 999999;

// A key not yet set reads as 1, so the switch starts on; a stored value other than 1 counts as
// off.
bool ReadSwitch(std::string_view key) { return SettingsStore::GetInt(key, 1) == 1; }

void WriteSwitch(std::string_view key, bool value, const Event<bool>& onChanged) {
  // Setting an unset switch to true is no change either, and writes nothing.
  if (value == ReadSwitch(key)) return;
  // Stored before the event is raised, so a listener that reads the switch gets the new value.
  SettingsStore::SetInt(key, value ? 1 : 0);
  onChanged.Raise(value);
}

const GameDataManager& Catalogue() { return *GameDataManager::Instance(); }
UserDataManager& Progress() { return *UserDataManager::Instance(); }

void OpenAllLevels(const RampData& season) {
  // Levels count from 0, so the size is one past the last: with 20 levels, 0 to 19, the highest
  // becomes 20.
  Progress().SetHighestRampSeasonLevel(season.seasonID, std::ssize(season.levelDatas));
}

void OpenAllJumpLevels() { Progress().SetHighestJumpModeLevel(std::ssize(Catalogue().GetJumpModeData().levelDatas)); }

}  // namespace

namespace UnlockTesterValues {

bool IsShowTopUI() { return ReadSwitch(TOP_UI_KEY); }
void SetIsShowTopUI(bool value) { WriteSwitch(TOP_UI_KEY, value, *OnShowHideTopUI); }
bool IsShowPlayUI() { return ReadSwitch(PLAY_UI_KEY); }
void SetIsShowPlayUI(bool value) { WriteSwitch(PLAY_UI_KEY, value, *OnShowPlayUI); }
bool IsShowLeftRight() { return ReadSwitch(LEFT_RIGHT_KEY); }
void SetIsShowLeftRight(bool value) { WriteSwitch(LEFT_RIGHT_KEY, value, *OnShowLeftRight); }
float UIPaddingBottom() { return SettingsStore::GetFloat(PADDING_BOTTOM_KEY); }

void SetUIPaddingBottom(float value) {
  SettingsStore::SetFloat(PADDING_BOTTOM_KEY, value);
  OnUIPaddingBottomChanged->Raise(value);
}

}  // namespace UnlockTesterValues

void UIUnlockTesterController::ShowHideTopUI(bool isShow) { topUIGroup->SetAlpha(isShow ? 1 : 0); }

void UIUnlockTesterController::ShowHidePlayUI(bool isShow) { playUIGroup->SetAlpha(isShow ? 1 : 0); }

void UIUnlockTesterController::ShowHideLeftRight(bool isShow) {
  // The colour is replaced as a whole, so a tint the arrows had gives way to white.
  for (const Ref<Image>& arrow : {btnLeft, btnRight}) arrow->SetColor(WHITE.WithAlpha(isShow ? 1 : 0));
}

// The padding arrives as {0, value}: at 40 the left offset is 0 and the bottom one 40.
void UIUnlockTesterController::SetSafeAreaRectMin(Vec2 newValue) { safeAreaRect->SetOffsetMin(newValue); }

void UIUnlockTesterController::OnEnable() {
  namespace Values = UnlockTesterValues;
  Values::OnShowHideTopUI->Subscribe(this, &UIUnlockTesterController::ShowHideTopUI);
  Values::OnShowPlayUI->Subscribe(this, &UIUnlockTesterController::ShowHidePlayUI);
  Values::OnShowLeftRight->Subscribe(this, &UIUnlockTesterController::ShowHideLeftRight);
  Values::OnUIPaddingBottomChanged->Subscribe(this, &UIUnlockTesterController::OnUIPaddingBottomChanged);

  // The events tell only of writes made from now on, so the values already stored are applied by
  // hand.
  OnUIPaddingBottomChanged(Values::UIPaddingBottom());
  ShowHideTopUI(Values::IsShowTopUI());
  ShowHideLeftRight(Values::IsShowLeftRight());
  ShowHidePlayUI(Values::IsShowPlayUI());
}

void UIUnlockTesterController::OnDisable() {
  // The events do not belong to this component and can outlast it, so it has to leave each of
  // them.
  UnlockTesterValues::OnShowHideTopUI->Unsubscribe(this);
  UnlockTesterValues::OnShowPlayUI->Unsubscribe(this);
  UnlockTesterValues::OnShowLeftRight->Unsubscribe(this);
  UnlockTesterValues::OnUIPaddingBottomChanged->Unsubscribe(this);
}

void UnlockTester::UnlockChar() {
  for (const CharacterItemData& character : Catalogue().GetCharData().itemDatas) {
    Progress().SetUserItemUnlock(character);
  }
}

void UnlockTester::UnlockMode() {
  for (const ModeData& mode : Catalogue().GetAllModeData().modeDatas) {
    // The whole price is passed as a negative amount, as `UIModeRampController::Init` does for a
    // season: a price of 5 gives -5.
    Progress().UpdateGameModeCurrentUnlockAmount(mode.modeType, -mode.unlockPrice);
    if (mode.modeType == ModeData::ModeType::CarJump) OpenAllJumpLevels();
    if (mode.modeType != ModeData::ModeType::Skyvault) continue;
    // The two seasons hang on the Skyvault entry and are opened once, when the loop meets it. Both
    // have to be in the catalogue, because their records are dereferenced.
    for (const int seasonID : {0, 1}) {
      Progress().UpdateUserRampSeasonUnlockAmount(seasonID, -Catalogue().GetRampSeasonUnlockPrice(seasonID));
      OpenAllLevels(*Catalogue().GetRampSeasonData(seasonID));
    }
  }
}

void UnlockTester::OnSubmitUIPaddingBottom(std::string_view value) {
  const std::optional<double> number = ParseNumber(value);
  // Checked after the narrowing to `float`: 1e39 is finite as a `double` but beyond the largest
  // `float`, about 3.4e38. A NaN is turned away as well.
  if (number && std::isfinite(static_cast<float>(*number))) {
    UnlockTesterValues::SetUIPaddingBottom(static_cast<float>(*number));
  }
}

void InputFieldTester::OnEnable() {
  inputField = Require<InputField>();
  inputField->SetText(NumberText(SettingsStore::GetFloat(prefKey)));
}

void ToggleTester::OnEnable() {
  toggle = Require<Toggle>();
  toggle->SetIsOn(ReadSwitch(prefKey));
}

// Unlike `UnlockMode`, this leaves the unlock amounts alone and only raises the highest level.
void TestController::UnlockAllSeasonLevels() {
  for (const RampData& season : Catalogue().GetRampData().rampDatas) {
    if (Progress().GetUserRampSeason(season.seasonID)) OpenAllLevels(season);
  }
}

void TestController::UnlockJumpLevel() { OpenAllJumpLevels(); }

void TestController::AddMoney() { Progress().UpdateUserCoin(TESTER_COINS); }

void TestController::OnEnable() {
  toggle->onValueChanged.Subscribe(this, [](bool isOn) { DebugMode::SetCount(isOn ? 10 : 11); });
  dropDown->onValueChanged.Subscribe(this, CarBehavior::Select);
}

void TestController::OnDisable() {
  // Either widget may already be gone here, while `OnEnable` needs both.
  if (toggle) toggle->onValueChanged.Unsubscribe(this);
  if (dropDown) dropDown->onValueChanged.Unsubscribe(this);
}

// `car` has to be set before the start, since it is dereferenced here.
void TestLevelController::Start() { PlayerVehicle::Register(*car, true, true); }

}  // namespace sky
