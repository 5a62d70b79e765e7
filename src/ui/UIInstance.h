#pragma once

#include <any>

#include "framework/GameState.h"
#include "platform/core/Component.h"

namespace sky {

class Camera;
class Image;
class RectTransform;
class UIAnim;
class UIBonusJumpMode;
class UIBonusReward;
class UILevelDetailController;
class UIModeJumpController;
class UIModeRampController;
class UIRepairCarController;
class UIReviveController;
class UIReviveJumpModeController;
class UIRewardUnlockCarController;
class UIRewardUnlockModeController;
struct CarItemData;

/// The switchboard: it holds every screen and popup across scenes, and shows the one that each game state calls for
/// in the mode being played.
class UIInstance : public Component {
 public:
  static inline RunRef<UIInstance> instance;

  // Menus.
  Ref<UIAnim> UIGara;
  Ref<UIAnim> UISelectMode;
  Ref<UIModeRampController> UIModeRamp;
  Ref<UIModeJumpController> UIModeJump;
  Ref<UILevelDetailController> UILevelDetail;
  // Any mode.
  Ref<UIAnim> UIRate;
  Ref<UIRewardUnlockCarController> uiRewardUnlockCar;
  Ref<UIRewardUnlockModeController> uiRewardUnlockMode;
  Ref<UIRepairCarController> uiRepairCarController;
  // Season levels.
  Ref<UIAnim> uiPauseRamp;
  Ref<UIReviveController> uiReviveRamp;
  Ref<UIAnim> UILevelCompleteRampMode;
  Ref<sky::UIBonusReward> UIBonusReward;
  // Car jump.
  Ref<UIAnim> uiPauseJump;
  Ref<UIReviveJumpModeController> uiReviveJump;
  Ref<UIAnim> UILevelCompleteJumpMode;
  Ref<UIAnim> UILevelOverJumpMode;
  Ref<sky::UIBonusJumpMode> UIBonusJumpMode;
  // The special city.
  Ref<UIAnim> uiPauseSPCity;
  Ref<UIAnim> UIWaitSPCity;
  Ref<UIAnim> UIX2Coins;
  Ref<UIAnim> UIX3Coins;

  Ref<Camera> uiCamera;
  /// Its lower edge is raised to leave room for the native banner.
  Ref<RectTransform> safeAreaRect;
  Ref<Image> nativeBG;

  void ShowPause();
  /// After a win: the rate popup or a won car, when one is due, and then `OnDone`.
  void ShowCompletePopup(Action OnDone);
  void ShowRatePopup(Action OnHideComplete);
  void ShowPopupRewardUnlockCar(const CarItemData& data, Action OnShowStart, Action OnShowComplete,
                                Action OnHideComplete);
  void ShowRewardUnlockModePopup(Action OnHideComplete);
  static void ShowRewardPopupSpecialCityMode();
  /// After a few seconds of play, if the car still needs it.
  void ShowPopupRepair();

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void OnGameStateChanged(GameState current, GameState last, const std::any& data);
  void ShowForSeasonLevel(GameState state);
  void ShowForJump(GameState state);
  void ShowForSpecialCity(GameState state);
};

}  // namespace sky
