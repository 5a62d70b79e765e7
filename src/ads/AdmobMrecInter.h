#pragma once

#include <string>

#include "ads/AdmobMrec.h"
#include "platform/tween/Tween.h"

namespace sky {

class Button;
class CanvasGroup;
class Text;

/// An MREC on a full-screen overlay whose close button comes after a count-down.
class AdmobMrecInter : public AdmobMrec {
 public:
  Ref<CanvasGroup> content;
  int timeEnableClose = 5;  ///< seconds of real time
  Ref<Text> timeEnableCloseStatus;
  Ref<Button> closeButton;

  /// `onSuccess` hears `ShowSuccess` at a close after the count-down, and `Close` at one before it.
  void CheckToShow(AdResult onSuccess, std::string placement, std::string item, int timeClose);
  Routine Show();
  void ShowAdAndCountdownToClose();
  void Close();

 private:
  void Start() override;

  AdResult onShowSuccess;
  Tween countdown;
  bool isCountedDown = false;  // the status cannot tell: a paid impression sets it to `ShowSuccess` too
};

}  // namespace sky
