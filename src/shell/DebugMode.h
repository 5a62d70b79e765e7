#pragma once

#include <string>

#include "platform/core/Component.h"

namespace sky {

class Button;
class Toggle;

/// The developer switch, kept between launches, and its small panel. Ten taps on the version label turn it on.
class DebugMode : public Component {
 public:
  using OnDelegateChanged = Event<bool>;

  static inline RunRef<DebugMode> instance;
  /// Raised at every write of the switch, and once at start.
  static inline RunLocal<OnDelegateChanged> OnChanged;

  Ref<Toggle> showHideToggle;
  Ref<Toggle> autoPlayToggle;
  float slowMotion = 0.5f;  ///< the time scale while `slowMotionToggle` is on
  Ref<Toggle> slowMotionToggle;
  Ref<Button> Nitro99;

  /// Needs no instance.
  static bool IsOn();
  static void SetIsOn(bool value);
  /// The taps on the version label so far.
  static int Count() { return instance ? instance->count : 0; }
  static void SetCount(int value);
  static bool IsAutoPlay();
  static bool IsSlowMotion();

  /// Shows or hides everything on the panel but the object named `buttonName`.
  void ShowHideButtons(const std::string& buttonName, bool active);

 private:
  void Awake() override;
  void Start() override;

  static constexpr int NOT_READ = -1;
  static inline RunLocal<int> isOn{NOT_READ};

  int count = 0;
};

/// Turns the debug switch into event lists.
class DebugModeListenner : public Component {
 public:
  Event<> debugIsOn;
  Event<> debugIsOff;

 private:
  void Awake() override;
};

}  // namespace sky
