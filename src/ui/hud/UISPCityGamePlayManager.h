#pragma once

#include <array>

#include "gameplay/catalogue/Catalogue.h"
#include "ui/hud/UIGamePlayManager.h"

namespace sky {

class EventsShowerController;

/// The display of the special city: paying toasts, flying coins and the extra-coins popups.
/// Its own object is a widget that fills the screen.
class UISPCityGamePlayManager : public UIGamePlayManager {
 public:
  /// The coin counter that the icons fly to.
  Ref<Transform> moneyUITransform;
  Template iconMoneyPrefab;
  Ref<EventsShowerController> eventsShowerController;

  /// The scene's display, if it is of this mode.
  static UISPCityGamePlayManager* Current() { return Instance.As<UISPCityGamePlayManager>(); }

  void ShowEvent(SubMissionGameData::ESubMissionType missionType, float value);
  /// Flies coins from the "Money/Icon" of that type's toast.
  void EventMoneyVfx(SubMissionGameData::ESubMissionType type);
  /// `startPosition` is local to the display.
  void SpawnIconMoney(Vec3 startPosition, int amount);
  static std::array<Vec3, 3> CalculatePath(Vec3 start, Vec3 end);

  /// The x2 or the x3 popup, with equal odds.
  static void ShowCoinRewardPopup(Action OnHideComplete = {});
  static void ShowRewardPopup() { ShowCoinRewardPopup(); }
  static bool IsRewardPopupOpen();
};

}  // namespace sky
