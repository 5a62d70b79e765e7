/*
 * Synthesises short spoken calls from formants and registers one sound effect for each speaker in
 * a table. A sawtooth throat with a little breath noise runs through three band filters that
 * follow a gliding vowel, and each syllable becomes a wave of its own. The registered closure
 * walks the speaker's line with a time cursor, laying an optional burst of noise and then the
 * vowel on the track.
 */
#include <cmath>
#include <vector>

#include "content/sounds/SoundEffect.h"
#include "content/sounds/Sounds.h"
#include "platform/core/Math.h"

namespace sky {
namespace {

using namespace Synth;

// A vowel is the three resonances of the mouth, in hertz.
constexpr Vec3 AH{760, 1200, 2550}, EH{520, 1850, 2500}, EE{300, 2250, 3000}, OH{500, 860, 2450}, OO{320, 760, 2300};

struct Syllable {
  Vec3 from, to;  ///< the vowel glides from one to the other
  float pitch;    ///< semitones above the speaker's own
  float slide;    ///< semitones that the pitch moves by
  float seconds;
  float hiss = 0;  ///< hertz of the consonant that opens it; 0 is none
};

struct Speaker {
  const char* name;
  float note;   ///< the pitch at rest
  float mouth;  ///< above 1 is a smaller creature
  std::vector<Syllable> line;
};

constexpr float GAP_SECONDS = 0.035f;

Wave Say(const Speaker& speaker, const Syllable& syllable) {
  constexpr float ONSET = 0.02f, WOBBLE_HERTZ = 7;
  Wave wave(SampleCount(syllable.seconds));
  Oscillator throat(Waveform::Saw), breath(Waveform::Noise);
  Filter formants[] = {{Pass::Band, 0, 5}, {Pass::Band, 0, 8}, {Pass::Band, 0, 10}};
  constexpr Vec3 FORMANT_GAINS{1, 1.1f, 0.7f};
  for (size_t i = 0; i < wave.size(); ++i) {
    const float time = static_cast<float>(i) / RATE, along = time / syllable.seconds;
    const float note =
        speaker.note + syllable.pitch + syllable.slide * along + 0.35f * std::sin(2 * PI * WOBBLE_HERTZ * time);
    const float buzz = throat.Next(Hertz(note)) + 0.08f * breath.Next(0);
    // The glide is over after 60 percent of the syllable: one of 0.4 s holds `to` from 0.24 s on.
    const Vec3 vowel = Lerp(syllable.from, syllable.to, glm::smoothstep(0.0f, 0.6f, along)) * speaker.mouth;
    for (int formant = 0; formant < 3; ++formant) {
      formants[formant].Tune(vowel[formant]);
      wave[i] += formants[formant].Next(buzz) * FORMANT_GAINS[formant];
    }
    wave[i] *= Clamp01(time / ONSET);
  }
  FadeEnd(wave, 0.35f * syllable.seconds);
  // What passes the filters varies in strength with vowel and pitch, so each syllable is brought
  // to the same peak.
  Normalize(wave, 1);
  return wave;
}

void RegisterSpeaker(const Speaker& speaker) {
  // Each syllable takes a gap and its own length, and one more gap is left as a tail: 0.2 s and
  // 0.8 s give 3 * 0.035 + 1 = 1.105 s, with the last vowel ending at 1.07 s. Keep this sum in
  // step with the cursor in `speak`.
  float seconds = GAP_SECONDS;
  for (const Syllable& syllable : speaker.line) seconds += GAP_SECONDS + syllable.seconds;
  // Captured by value, since the table that the speaker comes from is local to RegisterVoices.
  const auto speak = [speaker](Track& track) {
    float at = 0;
    for (const Syllable& syllable : speaker.line) {
      const Patch consonant{
          .waveform = Waveform::Noise, .decay = 0.018f, .pass = Pass::Band, .cutoff = syllable.hiss, .resonance = 1.5f};
      // The gap is kept even without a consonant, as a short silence before the vowel.
      if (syllable.hiss > 0) track.Add(Burst(consonant, GAP_SECONDS), at);
      track.Add(Say(speaker, syllable), at + GAP_SECONDS);
      at += GAP_SECONDS + syllable.seconds;
    }
  };
  RegisterSoundEffect({speaker.name, seconds, 0.55f, speak, 1});
}

}  // namespace

void RegisterVoices() {
  const Speaker speakers[] = {
      {"Patapim",
       50,
       1,
       {{OO, OH, 0, 2, 0.16f, 700},
        {EE, EE, 5, 0, 0.1f, 3200},
        {OO, OH, 0, 2, 0.16f, 700},
        {EE, EH, 5, 0, 0.1f, 3200},
        {OO, EH, 7, -7, 0.42f}}},
      {"Capuchina",
       64,
       1.25f,
       {{EE, EE, 3, 1, 0.1f, 5500},
        {EE, AH, 0, 0, 0.13f},
        {EE, EE, 3, 1, 0.1f, 5500},
        {OO, OO, 5, 0, 0.12f, 1800},
        {OO, EE, 2, 8, 0.4f}}},
      {"Tralala",
       57,
       1.1f,
       {{EE, OH, 0, 0, 0.2f},
        {EH, EH, 4, 0, 0.11f, 2600},
        {EE, OO, 9, 0, 0.22f},
        {EH, EH, 4, 0, 0.11f, 2600},
        {OO, OH, 7, -2, 0.45f, 1200}}},
      {"TungsaHur", 43, 0.88f, {{OO, OH, 2, -2, 0.24f, 900}, {OH, AH, 0, -1, 0.16f, 1600}, {OO, AH, 7, -9, 0.6f}}},
      {"DriverCry", 62, 1.1f, {{OO, AH, 2, 6, 0.2f}, {AH, OH, 8, -12, 0.8f}}},
  };
  for (const Speaker& speaker : speakers) RegisterSpeaker(speaker);
}

}  // namespace sky
