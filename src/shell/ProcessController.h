#pragma once

#include "platform/core/Component.h"

namespace sky::Brackwater::Shared::Base {

/// A value that is counted down from `maxValue`, and completes at or below 0.
class ProcessController : public Component {
 public:
  float maxValue = 0;
  float currentValue = 0;
  Event<float> onChange;
  Event<> onComplete;

  float CurrentValue() const { return currentValue; }
  Event<float>& OnChange() { return onChange; }
  Event<>& OnComplete() { return onComplete; }

  /// Takes `value` off. Does nothing once the count has run out.
  virtual void ChangeValue(float value);
  virtual void Complete() { onComplete.Raise(); }
  void ResetValue() { currentValue = maxValue; }
  void SetMaxValue(float value) { maxValue = value; }
  /// Reports the new value when it is above 0; to set it silently, write `currentValue`.
  void SetCurrentValue(float value);

 protected:
  void Start() override { ResetValue(); }
};

/// A count-down that may start again each time it completes.
class CounterController : public ProcessController {
 public:
  bool isLoop = false;

  void ChangeValue(float value) override;
  void Complete() override;
};

/// Counts game time down, in seconds, while it is active.
class TimerController : public CounterController {
 public:
  /// At the start of each cycle.
  Event<> onTimerStart;
  bool isAutoStart = false;
  bool isActive = false;

  bool IsActive() const { return isActive; }
  void SetIsActive(bool value) { isActive = value; }

 protected:
  void Start() override;
  void LateUpdate() override;
};

}  // namespace sky::Brackwater::Shared::Base
