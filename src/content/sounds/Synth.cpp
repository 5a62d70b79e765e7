/*
 * Turns patches into samples and mixes them. Note runs one or two oscillators and an optional bell
 * through a filter and an envelope, and Track::Add sums the resulting waves into a buffer of fixed
 * length. Oscillators and filters carry their phase and state from one sample to the next, so they
 * must be called once per sample, in order. Normalize sets the final level once the mixing is
 * done.
 */
#include "content/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/Math.h"

namespace sky::Synth {
namespace {

/// Rounds off a wave's jump at phase 0, which would otherwise alias.
float JumpCorrection(float phase, float step) {
  const auto square = [](float value) { return value * value; };
  // Bends the sample on each side of the jump towards the middle. With a step of 0.01, phase 0.995
  // gives 0.74 instead of 0.99 and phase 0.005 gives -0.74 instead of -0.99. At step 0 neither
  // branch is taken, so nothing is divided by zero.
  if (phase < step) return -square(1 - phase / step);
  if (phase > 1 - step) return square(1 - (1 - phase) / step);
  return 0;
}

float Saw(float phase, float step) { return 2 * phase - 1 - JumpCorrection(phase, step); }

float Ratio(float semitones) { return std::exp2(semitones / 12); }

}  // namespace

// Rounds to the nearest sample. The result is unsigned, so the time must not be negative.
size_t SampleCount(float seconds) { return static_cast<size_t>(std::lround(static_cast<double>(seconds) * RATE)); }

int NoteNumber(std::string_view name) {
  // A letter's position in the string is its semitone within the octave: C is 0, F is 5, B is 11.
  const size_t semitone = name.size() < 2 ? name.npos : std::string_view("C D EF G A B").find(name[0]);
  if (semitone == name.npos) throw std::invalid_argument("Not a note: " + std::string(name));
  // The octave is the last character, a single digit. "F#5" gives 5 + 1 + 12 * 6 = 78, and "A4"
  // gives 69.
  return static_cast<int>(semitone) + (name[1] == '#') + 12 * (name.back() - '0' + 1);
}

float Hertz(float noteNumber) {
  constexpr float A4 = 69;
  return 440 * Ratio(noteNumber - A4);
}

float Oscillator::Next(float hertz) {
  const float step = hertz / RATE;
  phase = glm::fract(phase + step);
  switch (waveform) {
    case Waveform::Sine:
      return std::sin(2 * PI * phase);
    case Waveform::Triangle:
      return 1 - 4 * std::abs(phase - 0.5f);
    case Waveform::Saw:
      return Saw(phase, step);
    case Waveform::Square:
      // Two saws half a cycle apart differ by exactly -1 in the first half and 1 in the second,
      // and both jumps come out rounded.
      return Saw(phase, step) - Saw(glm::fract(phase + 0.5f), step);
    case Waveform::Noise:
      return random.Range(-1, 1);
  }
  return 0;
}

void Filter::Tune(float hertz) {
  // The clamp keeps the tangent positive and away from half the sample rate, where it would shoot
  // to infinity, whatever a sweep asks for. The stored state is left alone, so retuning does not
  // restart the filter.
  gain = std::tan(PI * std::clamp(hertz / RATE, 0.0005f, 0.45f));
  scale = 1 / (1 + gain * (gain + damping));
}

float Filter::Next(float input) {
  // The outputs depend on each other within the same sample; `scale` solves that loop directly, so
  // `high` must come first and the states be updated last.
  const float high = (input - (gain + damping) * bandState - lowState) * scale;
  const float band = gain * high + bandState;
  const float low = gain * band + lowState;
  bandState = gain * high + band;
  lowState = gain * band + low;
  // The band grows with the resonance, so it is multiplied by the damping to keep a level of 1 at
  // its centre.
  return pass == Pass::Low ? low : pass == Pass::Band ? band * damping : high;
}

Wave Note(const Patch& patch, float hertz, float seconds) {
  constexpr size_t CONTROL_STEP = 16;  // samples between updates of the pitch and the cutoff
  constexpr float VIBRATO_HERTZ = 5.5f, VIBRATO_ONSET = 0.25f;
  Wave wave(SampleCount(seconds + patch.release));
  Oscillator first(patch.waveform), second(patch.waveform, 0.3f), bell(Waveform::Sine);
  Filter filter(patch.pass, patch.cutoff, patch.resonance);
  const float spread = Ratio(patch.detune / 2);
  // Multiplied in once per sample, this brings `fall` to 1/e, about 0.37, after `decay` seconds.
  const float fallPerSample = std::exp(-1 / (patch.decay * RATE));
  float pitch = hertz, fall = 1;
  for (size_t i = 0; i < wave.size(); ++i, fall *= fallPerSample) {
    const float time = static_cast<float>(i) / RATE;
    if (i % CONTROL_STEP == 0) {
      const float wobble = std::sin(2 * PI * VIBRATO_HERTZ * time) * Clamp01(time / VIBRATO_ONSET);
      pitch = hertz * Ratio(patch.bend * std::exp(-time / patch.bendTime) + patch.vibrato * wobble);
      filter.Tune(patch.cutoff + patch.sweep * std::exp(-time / patch.sweepTime));
    }
    float sample = first.Next(pitch * spread);
    if (patch.detune > 0) sample = 0.6f * sample + 0.4f * second.Next(pitch / spread);
    // The bell fades by `fall` here and again in the envelope below, so without sustain it dies
    // twice as fast as the note.
    if (patch.overtone > 0) sample += 0.45f * fall * bell.Next(pitch * patch.overtone);
    // Ramps up over the attack and down over the release. Both times must be above zero because
    // they are divisors.
    const float gate = Clamp01(time / patch.attack) * (1 - Clamp01((time - seconds) / patch.release));
    wave[i] = filter.Next(sample) * gate * Lerp(patch.sustain, 1.0f, fall);
  }
  return wave;
}

void Track::Add(const Wave& wave, float at, float gain) {
  size_t position = SampleCount(at);
  for (const float sample : wave) {
    if (position >= samples.size() && !loops) return;
    // In a loop of 100 samples, a wave of 30 placed at 90 fills 90 to 99 and then 0 to 19.
    if (position >= samples.size()) position %= samples.size();
    samples[position++] += sample * gain;
  }
}

void Track::Echo(float delay, float feedback) {
  constexpr int REPEATS = 3;
  // A copy, because Add writes into `samples` and each repeat must be of the original sound alone.
  const Wave dry = samples;
  for (int i = 1; i <= REPEATS; ++i) Add(dry, delay * i, std::pow(feedback, i));
}

Wave Loop(float seconds, const std::function<float(float, float)>& shape) {
  Wave wave(SampleCount(seconds));
  // Twice over the same noise: the second pass starts with the filters as the end of the loop leaves them.
  for (int pass = 0; pass < 2; ++pass) {
    Oscillator noise(Waveform::Noise);
    for (size_t i = 0; i < wave.size(); ++i) wave[i] = shape(noise.Next(0), static_cast<float>(i) / wave.size());
  }
  return wave;
}

void Normalize(Wave& wave, float peak, float drive) {
  // The tiny floor keeps a silent wave from being divided by zero.
  float largest = 1e-9f;
  for (const float sample : wave) largest = std::max(largest, std::abs(sample));
  const auto rounded = [drive](float sample) { return sample / std::sqrt(1 + drive * drive * sample * sample); };
  // The largest sample becomes 1 before rounding, so this gain lands it on `peak`. At a drive of
  // 1.5, a sample half as large ends at about 0.72 of the peak instead of 0.5.
  const float gain = peak / rounded(1);
  for (float& sample : wave) sample = rounded(sample / largest) * gain;
}

void FadeEnd(Wave& wave, float seconds) {
  const size_t count = std::min(SampleCount(seconds), wave.size());
  // Works back from the last sample, which becomes 0. A wave shorter than the fade is faded over
  // its whole length.
  for (size_t i = 0; i < count; ++i) wave[wave.size() - 1 - i] *= static_cast<float>(i) / count;
}

}  // namespace sky::Synth
