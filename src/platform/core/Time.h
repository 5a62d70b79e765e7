#pragma once

#include <cstdint>

/// The run's clock, in seconds. Game time is real time times the scale; unscaled time never stops.
namespace sky::Time {

inline constexpr float FIXED_STEP = 1.0f / 120;
/// The most that one frame counts for, so that a stall does not throw the game forward.
inline constexpr float MAX_FRAME = 0.1f;

/// The frame's game time; `FIXED_STEP` during a fixed step.
float Delta();
float UnscaledDelta();
double Now();
double UnscaledNow();
int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// How far the frame lies beyond the last fixed step, 0 to 1: for drawing bodies between steps.
float StepFraction();

// For the frame loop.
void BeginFrame(float realSeconds);
/// Whether another fixed step is due. Call it until it says no.
bool NextFixedStep();

}  // namespace sky::Time
