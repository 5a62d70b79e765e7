/*
 * Measures the raw samples of the game's sound clips, so that a silent, overloaded or badly
 * looping one fails by name. The clips under "Sounds" and two music tracks, loaded by name, go
 * through the same checks.
 */
#include "content/sounds/Sounds.h"

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"
#include "support/AppTest.h"

namespace sky {
namespace {

using SoundsTest = AppTest;

TEST_F(SoundsTest, EveryClipIsAudibleUnclippedAndJoinsUpWithItself) {
  RegisterSounds();
  auto clips = Assets<AudioClip>::LoadAll("Sounds");
  ASSERT_FALSE(clips.empty());
  for (const char* tune : {"MainMenuMusic", "GamePlayMusic"}) clips.push_back(Assets<AudioClip>::Load(tune));
  for (const auto& clip : clips) {
    SCOPED_TRACE(clip->name);
    const auto samples = clip->Samples(true);
    const size_t channels = clip->Channels(), count = samples->size();
    const int16_t* wave = samples->data();
    double power = 0, stepPower = 0;
    int peak = 0;
    // Samples are interleaved, so the same channel's previous value lies `channels` back, and the
    // loop starts one frame in.
    for (size_t i = channels; i < count; ++i) {
      const double step = wave[i] - wave[i - channels];
      power += wave[i] * wave[i];
      stepPower += step * step;
      if (wave[i] * wave[i] > peak * peak) peak = std::abs(wave[i]);
    }
    EXPECT_NEAR(count / channels, clip->Length() * AudioClip::SAMPLE_RATE, 1);
    EXPECT_LT(peak, 0.7 * INT16_MAX);
    EXPECT_GT(std::sqrt(power / count), 0.02 * INT16_MAX);
    // The jump from the last frame back to the first may be at most three times the typical step,
    // or a loop would click.
    EXPECT_LT(std::abs(wave[0] - wave[count - channels]), 3 * std::sqrt(stepPower / count));
  }
}

}  // namespace
}  // namespace sky
