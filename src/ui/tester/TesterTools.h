#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"

// What testers use: unlocks, and switches that clear the play display for screen recordings.
namespace sky {

class CanvasGroup;
class CarController;
class Dropdown;
class Image;
class InputField;
class RectTransform;
class Toggle;

/// Kept between launches. A switch raises its event only when it changes; the padding does at every write.
namespace UnlockTesterValues {

inline constexpr char TOP_UI_KEY[] = "showTopUI";
inline constexpr char PLAY_UI_KEY[] = "showPlayUI";
inline constexpr char LEFT_RIGHT_KEY[] = "showLeftRight";
inline constexpr char PADDING_BOTTOM_KEY[] = "uiPaddingBottom";

inline RunLocal<Event<bool>> OnShowHideTopUI, OnShowPlayUI, OnShowLeftRight;
inline RunLocal<Event<float>> OnUIPaddingBottomChanged;

bool IsShowTopUI();
void SetIsShowTopUI(bool value);
bool IsShowPlayUI();
void SetIsShowPlayUI(bool value);
bool IsShowLeftRight();
void SetIsShowLeftRight(bool value);
float UIPaddingBottom();
void SetUIPaddingBottom(float value);

}  // namespace UnlockTesterValues

/// Applies `UnlockTesterValues` to the play display. What it hides still works.
class UIUnlockTesterController : public Component {
 public:
  Ref<RectTransform> safeAreaRect;
  Ref<Image> btnLeft, btnRight;
  Ref<CanvasGroup> topUIGroup, playUIGroup;

  void ShowHideTopUI(bool isShow);
  void ShowHidePlayUI(bool isShow);
  void ShowHideLeftRight(bool isShow);
  void OnUIPaddingBottomChanged(float value) { SetSafeAreaRectMin({0, value}); }
  void SetSafeAreaRectMin(Vec2 newValue);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// The handlers of the tester panel.
class UnlockTester : public Component {
 public:
  void UnlockChar();
  /// With every season level and jump level.
  void UnlockMode();
  void ShowHideTopUI(bool isShow) { UnlockTesterValues::SetIsShowTopUI(isShow); }
  void ShowHidePlayUI(bool isShow) { UnlockTesterValues::SetIsShowPlayUI(isShow); }
  void ShowHideLeftRight(bool isShow) { UnlockTesterValues::SetIsShowLeftRight(isShow); }
  /// A text that is no number changes nothing.
  void OnSubmitUIPaddingBottom(std::string_view value);
};

/// Shows a stored number in the field on its object whenever it is enabled.
class InputFieldTester : public Component {
 public:
  std::string prefKey;

 private:
  void OnEnable() override;

  Ref<InputField> inputField;
};

/// Shows a stored switch, which is on until set, in the toggle on its object whenever it is enabled.
class ToggleTester : public Component {
 public:
  std::string prefKey;

 private:
  void OnEnable() override;

  Ref<Toggle> toggle;
};

/// The debug panel: coins, levels and the style of driving.
class TestController : public Component {
 public:
  Ref<Toggle> toggle;  ///< switches debug mode on, whichever way it goes
  Ref<Dropdown> dropDown;

  /// A season that the player has no record of is passed over.
  void UnlockAllSeasonLevels();
  void UnlockJumpLevel();
  void AddMoney();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Hands the player a car, with no mode manager and no walk to it.
class TestLevelController : public Component {
 public:
  Ref<CarController> car;

 private:
  void Start() override;
};

}  // namespace sky
