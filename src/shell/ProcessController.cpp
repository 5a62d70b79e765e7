/*
 * Every step goes through ChangeValue, which clamps, subtracts, reports and then completes; the
 * timer feeds it frame time, and a looping counter refills after its completion handlers have run.
 */
#include "shell/ProcessController.h"

#include <algorithm>

namespace sky::Brackwater::Shared::Base {

void ProcessController::ChangeValue(float value) {
  if (currentValue <= 0) return;
  currentValue = std::min(currentValue, maxValue) - value;
  onChange.Raise(currentValue);
  if (currentValue <= 0) Complete();
}

void ProcessController::SetCurrentValue(float value) {
  currentValue = value;
  ChangeValue(0);
}

void CounterController::ChangeValue(float value) {
  if (currentValue > 0 || isLoop) ProcessController::ChangeValue(value);
}

void CounterController::Complete() {
  ProcessController::Complete();
  // Overshoot is dropped: 0.1 left less 0.3 is reported as -0.2, then becomes maxValue.
  if (isLoop) ResetValue();
}

void TimerController::Start() {
  ResetValue();
  if (isAutoStart) isActive = true;
}

void TimerController::LateUpdate() {
  if (!isActive) return;
  if (currentValue == maxValue) onTimerStart.Raise();
  ChangeValue(Time::Delta());
}

}  // namespace sky::Brackwater::Shared::Base
