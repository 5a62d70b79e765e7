/*
 * Tests that audio sources keep their play time without a device, and that the recorded mix has
 * the right pitch, balance and silence. The first test reads the source's clock, the second
 * records three seconds to a file and measures the samples.
 */
#include <cmath>
#include <fstream>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "support/AppTest.h"

namespace sky {
namespace {

using AudioTest = AppTest;

TEST_F(AudioTest, SourcesKeepTimeWithNoDeviceAndMakeNoSamples) {
  auto& source = Spawn<AudioSource>();
  bool wasMade = false;
  // The flag is set only if the clip is asked for its samples, so it shows at the end whether any
  // were made.
  source.clip = std::make_shared<AudioClip>("Two seconds", 2, [&] { return std::vector<float>(wasMade = true); });
  source.pitch = 2;
  source.Play();
  // Play time must not depend on the game's time scale. A quarter second at pitch 2 plays half a
  // second of the clip, and neither pause below may add to it.
  Time::SetScale(0);
  RunFor(0.25f);

  source.Pause();
  RunFor(1);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  AudioListener::SetPaused(true);
  RunFor(1);
  EXPECT_NEAR(source.PlayTime(), 0.5f, 0.001);

  AudioListener::SetPaused(false);
  source.loop = true;
  RunFor(1);
  // One second at pitch 2 plays the whole two-second clip once, so 0.5 wraps round to 0.5 again.
  // Without looping, 0.8 seconds more reach 2.1 and end it.
  EXPECT_NEAR(source.PlayTime(), 0.5f, 0.001);
  source.loop = false;
  RunFor(0.8f);
  EXPECT_FALSE(source.IsPlaying());
  source.clip.reset();
  EXPECT_FALSE(wasMade);
}

TEST_F(AudioTest, TheRecordedMixFollowsPitchPlaceAndPause) {
  constexpr int RATE = AudioClip::SAMPLE_RATE, WAV_HEADER = 44;
  const auto file = dataFolder.Path() / "mix.wav";
  AudioOutput::RecordTo(file);
  Spawn<AudioListener>();
  auto& source = Spawn<AudioSource>();
  source.clip = std::make_shared<AudioClip>("200 Hz", 1, [] {
    std::vector<float> wave(RATE);
    for (int i = 0; i < RATE; ++i) wave[i] = 0.5f * std::sin(2 * PI * 200 * i / RATE);
    return wave;
  });
  source.loop = true;
  source.Play();
  RunFor(1);
  source.pitch = 2;
  source.spatialBlend = 1;
  source.GetTransform().SetPosition({4, 0, 0});
  RunFor(1);
  AudioListener::SetPaused(true);
  RunFor(1);
  // The file is measured only after the relaunch has ended the recording.
  Relaunch();

  std::vector<std::array<int16_t, 2>> frames((std::filesystem::file_size(file) - WAV_HEADER) / 4);
  std::ifstream(file, std::ios::binary)
      .seekg(WAV_HEADER)
      .read(reinterpret_cast<char*>(frames.data()), frames.size() * 4);
  ASSERT_NEAR(frames.size(), 3 * RATE, 1);
  struct Heard {
    int hertz = 0, left = 0, right = 0;
  } heard[3];
  for (int second = 0; second < 3; ++second) {
    // Only the middle half of each second is measured, away from the changes at its edges. A wave
    // changes sign twice per cycle, so the changes counted in half a second equal its frequency:
    // 200 Hz gives 100 cycles and 200 changes.
    for (int i = second * RATE + RATE / 4; i < second * RATE + 3 * RATE / 4; ++i) {
      heard[second].hertz += (frames[i][1] < 0) != (frames[i + 1][1] < 0);
      heard[second].left = std::max<int>(heard[second].left, frames[i][0]);
      heard[second].right = std::max<int>(heard[second].right, frames[i][1]);
    }
  }
  EXPECT_NEAR(heard[0].hertz, 200, 2);
  EXPECT_NEAR(heard[0].left, heard[0].right, 10);
  EXPECT_NEAR(heard[1].hertz, 400, 2);
  EXPECT_GT(heard[1].right, 2 * heard[1].left);
  EXPECT_LT(heard[1].right, heard[0].right / 2);
  EXPECT_LT(heard[2].right, 5);
}

}  // namespace
}  // namespace sky
