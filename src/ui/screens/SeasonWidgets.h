#pragma once

#include <string_view>

#include "platform/core/Component.h"

// Small widgets of the season screens.
namespace sky {

class Button;
class Image;
class Text;
class UIAnim;
class UIModeRampController;
struct RampData;
struct UserRampSeasonData;

/// A season's picture, number and stars.
class SeasonBtnController : public Component {
 public:
  int seasonID = 0;
  Ref<Button> btn;  ///< may be empty: a tap does nothing
  Ref<Text> seasonTxt, seasonStarTxt;
  Ref<Image> seasonAvaImg, seasonBorder;
  Ref<UIModeRampController> uiModeRampController;

  void Init(int ID, UIModeRampController& uiController);
  void OnRampSeasonButtonSelected();
  void OnRampSeasonButtonUnSelect();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Tells what a locked season costs.
class PanelUnlockGuide : public Component {
 public:
  Ref<Image> seasonAva;
  Ref<Text> unlockPriceTxt;

  /// The price shown is the catalogue's, whatever `price` says.
  void Init(int seasonID, int price);
  virtual void FetchData();

 protected:
  const UserRampSeasonData* userRampSeasonData = nullptr;  ///< good until the progress next changes
  const RampData* gameRampSeasonData = nullptr;
};

/// A panel with the text of one mission.
class UILevelMissionController : public Component {
 public:
  Ref<Text> txtMissions;
  Ref<sky::UIAnim> UIAnim;

  void Show(std::string_view mission);
  void FillMissionsText(std::string_view mission);
};

}  // namespace sky
