/*
 * Makes a clip's samples on a worker thread at the first request and shares the finished 16-bit
 * data through a future, which later requests reuse.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace sky {

AudioClip::AudioClip(std::string clipName, float seconds, Generator generate, int channelCount)
    : name(std::move(clipName)), length(seconds), channels(channelCount), generator(std::move(generate)) {}

std::shared_ptr<const AudioClip::Pcm> AudioClip::Samples(bool wait) {
  if (!samples.valid()) {
    // The generator is copied into the task, so the worker reads nothing of the clip itself.
    samples = std::async(std::launch::async, [generate = generator]() -> std::shared_ptr<const Pcm> {
      const std::vector<float> wave = generate();
      auto pcm = std::make_shared<Pcm>(wave.size());
      std::ranges::transform(wave, pcm->begin(), [](float sample) {
        return static_cast<int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
      });
      return pcm;
    });
  }
  // With `wait` set, `get` below blocks until the worker is done.
  const bool isReady = wait || samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  return isReady ? samples.get() : nullptr;
}

}  // namespace sky
