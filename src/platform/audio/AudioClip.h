#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace sky {

/// A sound whose length is known from the start and whose samples are made only when it is first heard.
class AudioClip {
 public:
  static constexpr int SAMPLE_RATE = 44100;

  /// Answers samples in [-1, 1], the channels interleaved. It runs on a worker thread, so it must not touch the game.
  using Generator = std::function<std::vector<float>()>;
  using Pcm = std::vector<int16_t>;

  /// One channel or two; only a mono clip can be placed in space.
  AudioClip(std::string clipName, float seconds, Generator generate, int channelCount = 1);

  std::string name;

  /// In seconds.
  float Length() const { return length; }
  int Channels() const { return channels; }

  /// The first call starts making the samples. Null until they are ready, unless `wait` is set.
  std::shared_ptr<const Pcm> Samples(bool wait = false);
  /// Frees the samples; they are made again when next needed.
  void UnloadAudioData() { samples = {}; }

 private:
  float length;
  int channels;
  Generator generator;
  std::shared_future<std::shared_ptr<const Pcm>> samples;
};

}  // namespace sky
