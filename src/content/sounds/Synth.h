#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Random.h"

/// A small subtractive synthesiser. It touches nothing of the running game, so it works on any thread.
namespace sky::Synth {

/// Mono samples.
using Wave = std::vector<float>;

inline constexpr float RATE = AudioClip::SAMPLE_RATE;

size_t SampleCount(float seconds);
/// The number of semitones above C-1 of a note such as "A4" or "F#5".
int NoteNumber(std::string_view name);
float Hertz(float noteNumber);
inline float Hertz(std::string_view name) { return Hertz(static_cast<float>(NoteNumber(name))); }

enum class Waveform { Sine, Triangle, Saw, Square, Noise };

class Oscillator {
 public:
  explicit Oscillator(Waveform shape, float startPhase = 0) : waveform(shape), phase(startPhase) {}

  float Next(float hertz);

 private:
  Waveform waveform;
  float phase;
  Random random{7};
};

enum class Pass { Low, Band, High };

/// Two poles; it may be retuned while it runs.
class Filter {
 public:
  Filter(Pass kind, float hertz, float resonance = 0.7f) : pass(kind), damping(1 / resonance) { Tune(hertz); }

  void Tune(float hertz);
  float Next(float input);

 private:
  Pass pass;
  float damping;
  float gain = 0, scale = 0;
  float bandState = 0, lowState = 0;
};

/// An instrument. Times are seconds; `decay`, `bendTime` and `sweepTime` are the times to fall to about a third.
struct Patch {
  Waveform waveform = Waveform::Sine;
  float detune = 0;    ///< semitones between two copies; 0 is one oscillator
  float overtone = 0;  ///< the pitch ratio of a brief sine that makes it ring like a bell; 0 is none

  float attack = 0.003f;
  float decay = 0.2f;
  float sustain = 0;
  float release = 0.05f;

  float bend = 0;  ///< semitones from which the pitch slides into the note
  float bendTime = 0.03f;
  float vibrato = 0;  ///< semitones

  Pass pass = Pass::Low;
  float cutoff = 16000;  ///< hertz
  float sweep = 0;       ///< hertz added to the cutoff at the start
  float sweepTime = 0.1f;
  float resonance = 0.7f;
};

/// One note, held for `seconds` and then released.
Wave Note(const Patch& patch, float hertz, float seconds);
/// For a noise patch, which has no pitch.
inline Wave Burst(const Patch& patch, float seconds) { return Note(patch, 0, seconds); }

/// A sound being put together.
class Track {
 public:
  /// In a loop, whatever rings past the end carries on at the start, so that there is no seam.
  explicit Track(float seconds, bool isLoop = false) : samples(SampleCount(seconds)), loops(isLoop) {}

  void Add(const Wave& wave, float at = 0, float gain = 1);
  /// Adds a few ever fainter repeats of everything so far.
  void Echo(float delay, float feedback);

  Wave samples;

 private:
  bool loops;
};

/// `seconds` of filtered noise that joins up with its own start. `shape` gets white noise and how far along the loop
/// it is, 0 to 1; whatever else it uses must repeat a whole number of times.
Wave Loop(float seconds, const std::function<float(float noise, float along)>& shape);

/// Scales the wave so that its largest sample is `peak`. Above 0, `drive` first rounds the peaks off: louder and
/// rougher.
void Normalize(Wave& wave, float peak, float drive = 0);
/// Takes the last moment down to silence, so that a sound that is cut short does not click.
void FadeEnd(Wave& wave, float seconds = 0.03f);

}  // namespace sky::Synth
