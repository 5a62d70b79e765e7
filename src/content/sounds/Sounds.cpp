/*
 * Builds the sound effects from code and registers them as audio clips. A recipe lays notes and
 * noise bursts on a Track, or fills it with a Loop whose filters keep their state from sample to
 * sample. RegisterSoundEffect wraps a recipe in a generator that makes the track, runs the recipe,
 * fades the end of a one-shot and normalises the result, so the gains inside a recipe only set the
 * balance between its layers. RegisterSounds holds the table of recipes, then has the voices and
 * the tunes registered too.
 */
#include "content/sounds/Sounds.h"

#include <cmath>
#include <initializer_list>

#include "content/sounds/SoundEffect.h"
#include "platform/core/Assets.h"
#include "platform/core/Math.h"

namespace sky {
namespace {

using namespace Synth;
using enum Waveform;

constexpr Patch CHIME{.overtone = 3, .decay = 0.16f, .release = 0.1f};
constexpr Patch BLIP{.waveform = Square, .decay = 0.09f, .cutoff = 5000};
// The bend starts the pitch 20 semitones high, a ratio of about 3.17, so a thump at 95 Hz drops
// from about 302 Hz to 95 within a few hundredths of a second.
constexpr Patch THUMP{.attack = 0.001f, .decay = 0.07f, .bend = 20, .bendTime = 0.02f};
constexpr Patch SLAP{
    .waveform = Noise, .attack = 0.001f, .decay = 0.035f, .cutoff = 700, .sweep = 5000, .sweepTime = 0.02f};
constexpr Patch TICK{.waveform = Noise,
                     .attack = 0.0005f,
                     .decay = 0.006f,
                     .release = 0.01f,
                     .pass = Pass::Band,
                     .cutoff = 3000,
                     .resonance = 2};
// The overtone is not a whole multiple of the pitch, so it clashes with the triangle's own
// harmonics and sounds metallic.
constexpr Patch CLANG{.waveform = Triangle, .overtone = 2.76f, .attack = 0.001f, .decay = 0.07f};
constexpr Patch BRASS{.waveform = Saw,
                      .detune = 0.1f,
                      .attack = 0.015f,
                      .decay = 0.25f,
                      .sustain = 0.55f,
                      .release = 0.12f,
                      .bend = -0.7f,
                      .vibrato = 0.15f,
                      .cutoff = 1700,
                      .sweep = 3000,
                      .sweepTime = 0.15f};

// The loops count their pulses and wobbles per loop, not per second, so a change here alters their
// pitch or speed as well as their length.
constexpr float LOOP_SECONDS = 2;

/// Plays the notes one after another, `gap` seconds apart; with no gap they are a chord.
void Run(Track& track, const Patch& patch, std::initializer_list<std::string_view> notes, float at, float gap,
         float hold, float gain = 1) {
  for (const std::string_view note : notes) {
    track.Add(Note(patch, Hertz(note), hold), at, gain);
    at += gap;
  }
}

/// Notes of random pitch at random moments, ever fainter: coins, sparks, debris.
void Scatter(Track& track, const Patch& patch, int count, float from, float to, Vec2 hertzRange, float gain) {
  Random random(count);
  for (int i = 0; i < count; ++i) {
    // One random number sets both the moment and the loudness, so the notes fade with time
    // although they are made in no order. In `Cash`, 0.5 gives 0.46 s and a gain of 0.4 * 0.6 =
    // 0.24.
    const float along = random.Value();
    // Held for four decay times, a patch without sustain has fallen to about 2% before its release
    // starts.
    track.Add(Note(patch, random.Range(hertzRange.x, hertzRange.y), 4 * patch.decay), Lerp(from, to, along),
              gain * (1 - 0.8f * along));
  }
}

/// A sine that goes round `cycles` times in a loop.
float Cycle(float along, float cycles) { return static_cast<float>(std::sin(2.0 * PI * along * cycles)); }

void Click(Track& track) {
  // The negative bend makes the pitch rise, from about 624 Hz up to 1050.
  track.Add(Note({.attack = 0.001f, .decay = 0.02f, .release = 0.02f, .bend = -9, .bendTime = 0.01f}, 1050, 0.06f));
  track.Add(Burst(TICK, 0.02f), 0, 0.6f);
}

void Coin(Track& track) {
  Run(track, CHIME, {"G6", "C7"}, 0, 0.055f, 0.35f);
  Run(track, BLIP, {"G5", "C6"}, 0, 0.055f, 0.1f, 0.25f);
}

void NitroPickup(Track& track) {
  // Starts two octaves below A5, at 220 Hz, and swoops up to 880.
  track.Add(Note(
      {.waveform = Saw, .detune = 0.2f, .attack = 0.02f, .decay = 0.2f, .bend = -24, .bendTime = 0.09f, .cutoff = 3500},
      Hertz("A5"), 0.45f));
  track.Add(
      Burst({.waveform = Noise, .attack = 0.05f, .decay = 0.15f, .pass = Pass::Band, .cutoff = 6000, .sweep = -5000},
            0.5f),
      0, 0.9f);
  Run(track, CHIME, {"A5", "E6", "A6"}, 0.08f, 0.06f, 0.35f, 0.4f);
}

void CheckPoint(Track& track) {
  Run(track, CHIME, {"G5", "B5", "D6", "G6"}, 0, 0.07f, 0.5f);
  Run(track, BLIP, {"G4", "B4", "D5", "G5"}, 0, 0.07f, 0.2f, 0.35f);
  // Echo repeats what is on the track by now, so it comes last. The repeats start 0.14, 0.28 and
  // 0.42 s late, at gains of 0.3, 0.09 and 0.027; what runs past the end of the track is dropped.
  track.Echo(0.14f, 0.3f);
}

void Star(Track& track) {
  Run(track, CHIME, {"C6", "E6", "G6", "C7"}, 0, 0.035f, 0.5f);
  Scatter(track, {.decay = 0.04f}, 9, 0.1f, 0.5f, {4000, 7500}, 0.3f);
  track.Add(Note(THUMP, 180, 0.15f), 0, 0.7f);
}

void Punch(Track& track) {
  track.Add(Note(THUMP, 95, 0.22f));
  track.Add(Burst(SLAP, 0.15f), 0, 1.1f);
}

void Cash(Track& track) {
  for (const float at : {0.0f, 0.04f}) track.Add(Burst(TICK, 0.03f), at, 2.5f);
  Run(track, {.overtone = 2.76f, .decay = 0.25f, .release = 0.1f}, {"E7", "C7"}, 0.09f, 0, 0.8f, 0.6f);
  Scatter(track, {.overtone = 1.5f, .decay = 0.03f}, 18, 0.12f, 0.8f, {2800, 5600}, 0.4f);
}

void Alert(Track& track) {
  // Each note lasts 0.12 s plus a release of 0.02, which leaves 0.02 s of silence before the next
  // one.
  Run(track, {.waveform = Square, .attack = 0.008f, .sustain = 0.8f, .release = 0.02f, .cutoff = 2400},
      {"A5", "F5", "A5", "F5"}, 0, 0.16f, 0.12f);
}

void Win(Track& track) {
  // Notes, chords and echo share a grid of 0.11 s: three single notes fill the time up to the
  // first chord at 0.33, and the echo's repeats fall on the same beats.
  Run(track, BRASS, {"C5", "E5", "G5"}, 0, 0.11f, 0.08f);
  Run(track, BRASS, {"F4", "C5", "A5"}, 0.33f, 0, 0.2f, 0.6f);
  Run(track, BRASS, {"G4", "D5", "B5"}, 0.66f, 0, 0.2f, 0.6f);
  Run(track, BRASS, {"C3", "C4", "G4", "E5", "C6"}, 0.99f, 0, 0.85f, 0.5f);
  Run(track, CHIME, {"C6", "E6", "G6", "C7", "E7"}, 1.05f, 0.08f, 0.5f, 0.25f);
  for (const float at : {0.33f, 0.66f, 0.99f}) track.Add(Note(THUMP, 65, 0.3f), at, 0.7f);
  track.Echo(0.11f, 0.22f);
}

void Fail(Track& track) {
  Patch muted = BRASS;
  muted.cutoff = 700;
  muted.sweep = 1400;
  muted.resonance = 1.8f;
  Run(track, muted, {"G4", "D#4", "D4"}, 0, 0.24f, 0.16f);
  // Changed only now because the first three notes are already rendered with the slight upward
  // slide of BRASS. The closing octave instead sags into pitch from two semitones above.
  muted.bend = 2;
  muted.bendTime = 0.25f;
  Run(track, muted, {"C4", "C3"}, 0.72f, 0, 0.8f, 0.75f);
  track.Echo(0.12f, 0.2f);
}

void Fire(Track& track) {
  track.Add(Note({.decay = 0.25f, .bend = 18, .bendTime = 0.08f}, 48, 0.9f), 0, 0.6f);
  track.Add(Burst({.waveform = Noise,
                   .attack = 0.01f,
                   .decay = 0.5f,
                   .release = 0.5f,
                   .cutoff = 450,
                   .sweep = 3500,
                   .sweepTime = 0.2f},
                  1.4f),
            0, 2);
  // TICK is noise without an overtone, so the pitch is not used and its range can stay empty.
  Scatter(track, TICK, 45, 0.15f, 1.8f, {}, 0.7f);
}

void DoorOpen(Track& track) {
  track.Add(Burst(TICK, 0.03f), 0, 1.5f);
  track.Add(Burst(TICK, 0.03f), 0.06f, 2);
  track.Add(Note(THUMP, 150, 0.1f), 0.06f, 0.5f);
  // The pitch creeps up from about 127 Hz to 170 while the narrow band around 1100 Hz picks out
  // the harmonics near it.
  track.Add(Note({.waveform = Saw,
                  .attack = 0.08f,
                  .bend = -5,
                  .bendTime = 0.15f,
                  .pass = Pass::Band,
                  .cutoff = 1100,
                  .resonance = 4},
                 170, 0.25f),
            0.1f, 0.7f);
}

void DoorClose(Track& track) {
  track.Add(Note(THUMP, 70, 0.25f));
  track.Add(Burst(SLAP, 0.15f), 0, 0.8f);
  track.Add(Burst(TICK, 0.03f), 0.045f, 1.2f);
}

void Footstep(Track& track) {
  track.Add(Burst({.waveform = Noise, .decay = 0.02f, .cutoff = 900}, 0.08f), 0, 2);
  track.Add(Note({.decay = 0.02f, .bend = 8}, 110, 0.08f), 0, 0.5f);
}

void Crash(Track& track) {
  track.Add(Note(THUMP, 58, 0.35f));
  track.Add(
      Burst({.waveform = Noise, .attack = 0.001f, .decay = 0.14f, .cutoff = 1400, .sweep = 7000, .sweepTime = 0.07f},
            0.7f),
      0, 1.3f);
  Scatter(track, CLANG, 7, 0, 0.12f, {220, 900}, 0.3f);
  Scatter(track, {.overtone = 1.41f, .decay = 0.025f}, 16, 0.08f, 0.7f, {2500, 6500}, 0.12f);
}

void Land(Track& track) {
  track.Add(Note(THUMP, 52, 0.35f));
  track.Add(Burst({.waveform = Noise, .decay = 0.07f, .cutoff = 350, .sweep = 1200, .sweepTime = 0.04f}, 0.3f), 0,
            1.8f);
  track.Add(Note(CLANG, 210, 0.2f), 0.03f, 0.15f);
}

/// Exhaust pulses, 76 a second at pitch 1, from cylinders of unequal strength: the unevenness is the burble.
void Engine(Track& track) {
  // 152 is 19 rounds of the 8 cylinders, so the loop ends on the last cylinder and starts again on
  // the first. Keep it a multiple of their number, or the rhythm stumbles at the seam.
  constexpr float FIRINGS = 152;  // in a loop: whole rounds of the cylinders
  constexpr float CYLINDERS[] = {1, 0.7f, 0.92f, 0.62f, 0.98f, 0.8f, 0.66f, 0.88f};
  // The filters live outside the lambda because they must remember the previous samples, also from
  // the first pass of `Loop` to the second. The pulses are never negative, and the high pass
  // removes the constant offset this would leave.
  Filter body(Pass::Low, 420, 1.4f), pipe(Pass::Band, 880, 2.5f), rasp(Pass::Band, 1700, 1), rumble(Pass::High, 80);
  track.Add(Loop(LOOP_SECONDS, [&](float noise, float along) {
    // The whole part of `firing` picks the cylinder and the fraction is the time since it fired:
    // 2.5 is halfway through the pulse of the third cylinder, strength 0.92.
    const float firing = along * FIRINGS, age = glm::fract(firing);
    const float strength = CYLINDERS[static_cast<size_t>(firing) % std::size(CYLINDERS)];
    // The two exponentials cancel at age 0, so a pulse starts from zero, peaks early and is down
    // to under 1% when the next begins. That avoids a click at each firing.
    const float pulse = strength * (std::exp(-5 * age) - std::exp(-70 * age));
    return rumble.Next(body.Next(pulse) + 2.4f * pipe.Next(pulse) + 0.4f * rasp.Next(noise * pulse));
  }));
}

void Skid(Track& track) {
  // A resonance of 40 passes a band only about 25 Hz wide at 1000 Hz, which turns the noise into a
  // wavering whistle.
  Filter squeal(Pass::Band, 1000, 40), overtone(Pass::Band, 2000, 40), scrub(Pass::Band, 700, 0.8f);
  track.Add(Loop(LOOP_SECONDS, [&](float noise, float along) {
    // Wanders between 945 and 1095 Hz. Both cycle counts are whole, so the pitch at the end of the
    // loop meets the pitch at its start.
    const float hertz = 1020 + 50 * Cycle(along, 3) + 25 * Cycle(along, 23);
    squeal.Tune(hertz);
    overtone.Tune(2.05f * hertz);
    return squeal.Next(noise) + 0.4f * overtone.Next(noise) + 0.07f * scrub.Next(noise);
  }));
}

void Nitro(Track& track) {
  Filter roar(Pass::Band, 190, 1), jet(Pass::Band, 1500, 0.9f), whistle(Pass::Band, 3100, 25);
  track.Add(Loop(LOOP_SECONDS, [&](float noise, float along) {
    // 46 cycles in two seconds make the roar flutter 23 times a second, between 0.7 and 1.3 of its
    // level.
    return 2.6f * roar.Next(noise) * (1 + 0.3f * Cycle(along, 46)) + 0.6f * jet.Next(noise) +
           0.7f * whistle.Next(noise);
  }));
}

void Wind(Track& track) {
  Filter rush(Pass::Low, 500), gust(Pass::Band, 600, 3), rumble(Pass::High, 60);
  track.Add(Loop(2 * LOOP_SECONDS, [&](float noise, float along) {
    // The gust's centre moves between 450 and 990 Hz. This loop is twice as long as the others, so
    // the same cycle count passes at half the speed.
    gust.Tune(720 + 190 * Cycle(along, 1) + 80 * Cycle(along, 5));
    return rumble.Next(rush.Next(noise)) + gust.Next(noise) * (0.8f + 0.2f * Cycle(along, 3));
  }));
}

}  // namespace

void RegisterSoundEffect(const SoundEffect& effect) {
  // Captures a copy of the effect, since the generator can outlive the caller's: `RegisterSounds`
  // passes elements of a local array.
  const auto generate = [effect] {
    Track track(effect.seconds, effect.isLoop);
    effect.build(track);
    // A loop must not fade, as that would leave a dip at the seam. The fade comes before Normalize
    // so that the peak is measured on what remains.
    if (!effect.isLoop) FadeEnd(track.samples);
    Normalize(track.samples, effect.peak, effect.drive);
    return std::move(track.samples);
  };
  Assets<AudioClip>::Register("Sounds/" + effect.name, [name = effect.name, seconds = effect.seconds, generate] {
    return std::make_shared<AudioClip>(name, seconds, generate);
  });
}

void RegisterSounds() {
  // The fields are name, seconds, peak, recipe, drive and loop flag; without a drive the sound is
  // only scaled. A loop's seconds must equal the length its recipe gives to `Loop`, or the wave
  // would wrap onto itself or leave a silent rest.
  const SoundEffect effects[] = {
      {"sfx_click", 0.12f, 0.4f, Click},
      {"Coin", 0.55f, 0.36f, Coin},
      {"NitroPickup", 0.7f, 0.48f, NitroPickup},
      {"CheckPoint", 1.1f, 0.5f, CheckPoint},
      {"StarSfx", 0.8f, 0.5f, Star},
      {"PunchSFX", 0.3f, 0.55f, Punch, 1.5f},
      {"CashOn", 1.05f, 0.45f, Cash},
      {"Alert", 0.7f, 0.26f, Alert},
      {"LevelWin", 2.4f, 0.65f, Win, 1},
      {"LevelFail", 2, 0.5f, Fail},
      {"Fire", 2, 0.6f, Fire, 1.5f},
      {"DoorOpen", 0.45f, 0.4f, DoorOpen},
      {"DoorClose", 0.35f, 0.5f, DoorClose, 1},
      {"Footstep", 0.16f, 0.22f, Footstep},
      {"Crash", 0.95f, 0.65f, Crash, 2},
      {"Land", 0.45f, 0.6f, Land, 1.5f},
      {"Engine", LOOP_SECONDS, 0.42f, Engine, 1.5f, true},
      {"Skid", LOOP_SECONDS, 0.34f, Skid, 1.5f, true},
      {"Nitro", LOOP_SECONDS, 0.48f, Nitro, 1.5f, true},
      {"Wind", 2 * LOOP_SECONDS, 0.42f, Wind, 1, true},
  };
  for (const SoundEffect& effect : effects) RegisterSoundEffect(effect);
  RegisterVoices();
  RegisterTunes();
}

}  // namespace sky
