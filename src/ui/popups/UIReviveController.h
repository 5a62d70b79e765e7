#pragma once

#include "platform/core/Component.h"

namespace sky {

class Button;
class Text;
class UIAnim;

namespace Brackwater::Shared::Base {
class TimerController;
}

/// Counts down to a game over, unless a rewarded ad puts the player back on the road first.
class UIRevivePopup : public Component {
 public:
  Ref<UIAnim> uiAnim;
  Ref<Button> btnRevive;
  Ref<Brackwater::Shared::Base::TimerController> timer;
  Ref<Text> currentTxt;

  void Show();
  void Hide();
  void ListenerRevive();
  void OnTimerChanged(float value);

 protected:
  void OnDisable() override;
  /// The mode's share of opening.
  virtual void OnOpened() = 0;
  virtual void OnRevived() = 0;
  /// After the state has become `GameOver`.
  virtual void OnTimeUp() {}

 private:
  void OnEnable() override;
  void Update() override;

  bool isCounting = false;
};

/// For season levels. When its time is up it stays, and offers Restart and Home.
class UIReviveController : public UIRevivePopup {
 public:
  Ref<Button> btnHome, btnRestart;

  void ListenerRestart();
  void ListenerHome();

 private:
  void OnDisable() override;
  void OnOpened() override;
  void OnRevived() override;
  void OnTimeUp() override;
};

class UIReviveJumpModeController : public UIRevivePopup {
 public:
  Ref<Button> btnSkip;

  void ListenerSkip();

 private:
  void OnDisable() override;
  void OnOpened() override;
  void OnRevived() override;
  void OnTimeUp() override { Hide(); }

  TaskHandle skipReveal;
};

}  // namespace sky
