/*
 * Plays the mixer's voices through OpenAL, either on a real device or on a loopback device whose
 * output goes to a WAV file. During a frame `Sound` marks each voice that should be heard and
 * creates its source if needed; `EndFrame` then deletes the sources left unmarked and the buffers
 * nobody uses. The recorder adds to this by rendering the frame's length of sound after that
 * clean-up.
 */
#include "platform/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace sky {
namespace {

constexpr int RATE = AudioClip::SAMPLE_RATE;

class OpenAlDevice : public AudioDevice {
 public:
  OpenAlDevice(ALCdevice* opened, const ALCint* attributes)
      : device(opened), context(opened ? alcCreateContext(opened, attributes) : nullptr) {
    if (context) alcMakeContextCurrent(context);
  }

  // Sources go before the buffers they play, since OpenAL refuses to delete a buffer in use, and
  // both need the context to be current still.
  ~OpenAlDevice() override {
    if (context) {
      for (auto& [id, channel] : channels) alDeleteSources(1, &channel.source);
      for (auto& [samples, buffer] : buffers) alDeleteBuffers(1, &buffer);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  bool IsOpen() const { return context != nullptr; }

  bool Sound(uint64_t voiceId, AudioClip& clip, double time, const VoiceSettings& settings) override {
    // A voice already sounding gets new settings only. `time` is ignored, so a jump within a clip
    // needs a new voice id.
    if (const auto sounding = channels.find(voiceId); sounding != channels.end()) {
      sounding->second.isWanted = true;
      Apply(sounding->second.source, settings);
      return true;
    }
    const auto samples = clip.Samples(WaitsForSamples());
    if (!samples) return false;
    ALuint source = 0;
    alGenSources(1, &source);
    if (!source) return true;  // all of the device's sources are busy, so this voice passes unheard
    channels[voiceId] = {source, samples};
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(samples, clip.Channels())));
    // Positions are given relative to the listener, so OpenAL's own listener never has to move.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(time));
    Apply(source, settings);
    alSourcePlay(source);
    return true;
  }

  void EndFrame(float masterGain, float /*seconds*/) override {
    alListenerf(AL_GAIN, masterGain);
    for (auto entry = channels.begin(); entry != channels.end();) {
      // Reads the mark and clears it for the next frame in one step.
      if (std::exchange(entry->second.isWanted, false)) {
        ++entry;
      } else {
        alDeleteSources(1, &entry->second.source);
        entry = channels.erase(entry);
      }
    }
    // Follows the loop above because each channel's shared pointer keeps its samples alive. Only
    // when the last owner lets go does the entry expire, and by then no source here uses the
    // buffer.
    std::erase_if(buffers, [](const auto& entry) {
      if (entry.first.expired()) alDeleteBuffers(1, &entry.second);
      return entry.first.expired();
    });
  }

  void SetResting(bool isResting) override { isResting ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device); }

 protected:
  virtual bool WaitsForSamples() const { return false; }

  ALCdevice* device;

 private:
  using Samples = std::shared_ptr<const AudioClip::Pcm>;

  struct Channel {
    ALuint source;
    Samples samples;  // keeps the buffer
    bool isWanted = true;
  };

  ALuint BufferOf(const Samples& samples, int channelCount) {
    // A new entry starts at 0, which is never a real buffer name, so the samples are uploaded once
    // and then shared by all voices that play them.
    ALuint& buffer = buffers[samples];
    if (!buffer) {
      alGenBuffers(1, &buffer);
      alBufferData(buffer, channelCount == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples->data(),
                   static_cast<ALsizei>(samples->size() * sizeof(int16_t)), RATE);
    }
    return buffer;
  }

  static void Apply(ALuint source, const VoiceSettings& settings) {
    const auto& [offset, blend, minDistance, maxDistance] = settings.placement;
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loops);
    // OpenAL's listener looks along -Z. A partly placed sound is drawn to the front, at its true distance.
    const Vec3 position = Normalized(Lerp(FORWARD, Normalized(offset), blend)) * glm::length(offset);
    alSource3f(source, AL_POSITION, position.x, position.y, -position.z);
    // At blend 0 the distance has no effect on loudness; at 1 it has its full effect.
    alSourcef(source, AL_ROLLOFF_FACTOR, blend);
    alSourcef(source, AL_REFERENCE_DISTANCE, minDistance);
    alSourcef(source, AL_MAX_DISTANCE, std::max(minDistance, maxDistance));
  }

  ALCcontext* context;
  std::map<uint64_t, Channel> channels;
  // Ordering by owner keeps a key's place after its samples are gone, so expired entries do not
  // upset the map.
  std::map<std::weak_ptr<const AudioClip::Pcm>, ALuint, std::owner_less<>> buffers;
};

/// Mixes exactly as much as each frame lasts, into a file.
class Recorder final : public OpenAlDevice {
 public:
  explicit Recorder(const std::filesystem::path& wavFile)
      : OpenAlDevice(alcLoopbackOpenDeviceSOFT(nullptr), FORMAT), file(wavFile, std::ios::binary) {
    if (!IsOpen() || !file) throw std::runtime_error("Cannot record sound to " + wavFile.string());
    WriteHeader();
  }

  ~Recorder() override {
    // The first header was written with no frames counted; now that the total is known, it is
    // overwritten in place with the same number of bytes.
    file.seekp(0);
    WriteHeader();
  }

  void EndFrame(float masterGain, float seconds) override {
    OpenAlDevice::EndFrame(masterGain, seconds);
    elapsed += seconds;
    // Counts from the running total, so the rounding never adds up. Two frames of 0.016 s come to
    // 705.6 samples each: the first renders 705 and the second 1411 - 705 = 706.
    const auto count = static_cast<uint32_t>(elapsed * RATE) - frameCount;
    block.resize(count * FRAME_BYTES);
    alcRenderSamplesSOFT(device, block.data(), static_cast<ALCsizei>(count));
    file.write(block.data(), static_cast<std::streamsize>(block.size()));
    frameCount += count;
  }

  // Does nothing, since a loopback device advances only when samples are rendered from it.
  void SetResting(bool) override {}

 private:
  static constexpr uint32_t FRAME_BYTES = 2 * sizeof(int16_t);
  static constexpr ALCint FORMAT[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, RATE, 0};

  // Waiting makes a voice start in the same frame of the recording however long its samples take
  // to make.
  bool WaitsForSamples() const override { return true; }

  void WriteHeader() {
    const auto number = [this](uint32_t value, int bytes) {
      // Lowest byte first, as WAV requires: 44100 is 0xAC44 and is written as 44 AC 00 00.
      for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> 8 * i));
    };
    constexpr uint32_t REST_OF_HEADER = 36, FORMAT_BYTES = 16, PLAIN_PCM = 1, CHANNELS = 2, BITS = 16;
    file << "RIFF";
    // This size leaves out the first 8 bytes of the 44-byte header, hence 36 plus the sample data.
    number(REST_OF_HEADER + frameCount * FRAME_BYTES, 4);
    file << "WAVEfmt ";
    number(FORMAT_BYTES, 4);
    number(PLAIN_PCM, 2);
    number(CHANNELS, 2);
    number(RATE, 4);
    number(RATE * FRAME_BYTES, 4);
    number(FRAME_BYTES, 2);
    number(BITS, 2);
    file << "data";
    number(frameCount * FRAME_BYTES, 4);
  }

  std::ofstream file;
  std::vector<char> block;
  double elapsed = 0;
  uint32_t frameCount = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
  auto device = std::make_unique<OpenAlDevice>(alcOpenDevice(nullptr), nullptr);
  return device->IsOpen() ? std::move(device) : nullptr;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenRecorder(const std::filesystem::path& wavFile) {
  return std::make_unique<Recorder>(wavFile);
}

}  // namespace sky
