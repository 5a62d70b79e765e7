#pragma once

#include <memory>
#include <vector>

#include "startup/LaunchSplash.h"

namespace sky {

class AdsSplashController;
class Button;
class Image;
class Text;
class Sprite;

/// One choice of the brand chooser.
class BrandItemController : public Component {
 public:
  Ref<Image> itemBG;
  std::shared_ptr<Sprite> unselectSprite;
  std::shared_ptr<Sprite> selectedSprite;
  Ref<GameObject> tickGO;
  Ref<Button> btn;
  Ref<AdsSplashController> adsSplashController;

  void OnItemSelected();
  void SetSelected(bool isSelected);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// The launch splash with a brand chooser beside the opening MREC. The choice is neither stored nor sent.
class AdsSplashController : public LaunchSplash {
 public:
  /// True from the run's first moment, even before a splash exists, until the splash has finished.
  static inline RunLocal<bool> IsShowing{true};

  float autoCloseTimeChoose = 6;  ///< seconds that a late choice puts the count-down back to
  Ref<Text> autoCloseTxt;
  std::vector<Ref<BrandItemController>> brandItems;
  Ref<Button> confirmBtn;

  void OnItemSelected(BrandItemController& branItem);

 private:
  void OnDestroy() override;

  void SetIsShowing(bool value) override { IsShowing = value; }
  void PreparePanel() override;
  Routine InitAudioAd() override;
  void OnPanelOpened() override;
  void OnCountDownStarted() override;
  void OnCountDown(float remaining) override;

  int numChoose = 0;
  float timeCountDown = 0;
};

}  // namespace sky
