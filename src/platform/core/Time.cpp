/*
 * Moves game and real time forward once a frame and deals out the game time in fixed steps, all
 * from one run-local Clock.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/RunLocal.h"

namespace sky::Time {
namespace {

struct Clock {
  float scale = 1;
  float delta = 0;
  float unscaledDelta = 0;
  double now = 0;
  double unscaledNow = 0;
  double unstepped = 0;  // game time that no fixed step has covered yet
  int64_t frameCount = 0;
  bool isInFixedStep = false;
};

RunLocal<Clock> clock;

}  // namespace

float Delta() { return clock->isInFixedStep ? FIXED_STEP : clock->delta; }
float UnscaledDelta() { return clock->unscaledDelta; }
double Now() { return clock->now; }
double UnscaledNow() { return clock->unscaledNow; }
int64_t FrameCount() { return clock->frameCount; }
float Scale() { return clock->scale; }
void SetScale(float scale) { clock->scale = std::max(scale, 0.0f); }
float StepFraction() { return std::min(static_cast<float>(clock->unstepped) / FIXED_STEP, 1.0f); }

void BeginFrame(float realSeconds) {
  Clock& time = *clock;
  time.unscaledDelta = std::clamp(realSeconds, 0.0f, MAX_FRAME);
  time.delta = time.unscaledDelta * time.scale;
  time.unscaledNow += time.unscaledDelta;
  time.now += time.delta;
  time.unstepped += time.delta;
  ++time.frameCount;
}

// With nothing left over, a frame of 0.02 s gives two steps of 1/120 s and keeps about 0.0033 s
// for later frames. The call that says no also clears `isInFixedStep`, which returns Delta to the
// frame's time.
bool NextFixedStep() {
  Clock& time = *clock;
  time.isInFixedStep = time.unstepped >= FIXED_STEP;
  if (time.isInFixedStep) time.unstepped -= FIXED_STEP;
  return time.isInFixedStep;
}

}  // namespace sky::Time
