#pragma once

#include "platform/core/Component.h"

namespace sky {

class AudioSource;
class CarController;

/// The engine, tyres, nitro, wind, crashes and landings of the car on its object. It is silent while time stands still.
class CarAudio : public Component {
 public:
  /// Of every car, 0 to 1: the game's volume for sound effects.
  static inline RunLocal<float> volume{1.0f};

 private:
  void Awake() override;
  void Update() override;

  AudioSource& AddSource(const char* clipName);
  void PlayShot(const char* clipName, float loudness);
  void UpdateRevs();

  Ref<CarController> car;
  Ref<AudioSource> engine, skid, nitro, wind, shots;
  int gear = 0;
  float revs = 0;  // 0 at idle, 1 at the limiter
  double nextCrashTime = 0;
  bool isSilent = true;
};

}  // namespace sky
