#pragma once

#include "gameplay/catalogue/Catalogue.h"
#include "ui/hud/UIGamePlayManager.h"

namespace sky {

class EventsShowerController;
class Graphic;

/// The display of a season level: checkpoint banner, wrong-way alert, main mission and event toasts.
class UIRampGamePlayManager : public UIGamePlayManager {
 public:
  /// Anchored and pivoted on the left; it crosses the width of `uiControlCar`.
  Ref<RectTransform> checkPointImg;
  Ref<GameObject> wrongWayAlertContainer;
  Ref<Graphic> wrongWayText;
  Ref<Graphic> warningIcon;
  Ref<RectTransform> eventsRtf;
  // Both start inactive.
  Ref<GameObject> timeMissionProgress;
  Ref<GameObject> pointMissionProgress;
  Ref<EventsShowerController> eventsShowerController;

  /// The scene's display, if it is of this mode.
  static UIRampGamePlayManager* Current() { return Instance.As<UIRampGamePlayManager>(); }

  void ShowEvent(SubMissionGameData::ESubMissionType missionType, float value);
  void ShowCheckPointVfx();
  void ShowWrongWayAlertVfx();
  void HideWrongWayAlertVfx();
  void ShowMainMissionProgress(MainMissionGameData::EMainMissionType missionType);
  void HideUI() override;

 private:
  void Start() override;
  void OnGameStateChanged(GameState current, GameState last, const std::any& data) override;
  void ParkBanner();
};

}  // namespace sky
