/*
 * Renders two looping tunes from patterns written as text. Band walks through a tune's sections,
 * adding the melody for a whole section and the accompaniment bar by bar to looping tracks of the
 * same length. Middle parts go to one track, the lead to its own so that it can be echoed, and the
 * rest to a left and a right track; MixDown joins them into interleaved stereo. RegisterTunes
 * registers a clip for each tune, with a generator that makes a fresh Band.
 */
#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "content/sounds/Sounds.h"
#include "content/sounds/Synth.h"
#include "platform/core/Assets.h"

namespace sky {
namespace {

using namespace Synth;
using enum Waveform;

// A step is a sixteenth. A section has 16 * 8 = 128 steps, so its melody needs 64 words of an
// eighth each.
constexpr int STEPS_PER_BAR = 16;
constexpr int BARS_PER_SECTION = 8;
constexpr int STEPS_PER_SECTION = STEPS_PER_BAR * BARS_PER_SECTION;
constexpr float PEAK = 0.5f;  // leaves room for the car and the effects

/// What the band does in every bar, a character to a sixteenth: "." rests and "-" holds the note before.
struct Groove {
  // Patterns are 16 characters long; a shorter one makes ForEachNote throw. A "-" that opens a bar
  // is silent, since notes are not held across the bar line.
  std::string_view bass, arpeggio;    ///< "0" to "3": the chord's root, third, fifth and octave
  std::string_view chords;            ///< "x"
  std::string_view kick, snare, hat;  ///< "x" is loud and "o" soft
};

// Needs exactly 8 chords and 64 melody words, or `Words` throws when the section is played.
struct Section {
  std::string_view chords;  ///< one to a bar
  std::string_view melody;  ///< a word to an eighth: a note, "." or "-"
  Groove groove;
};

struct Tune {
  const char* name;
  float beatsPerMinute;
  Patch lead;
  std::vector<Section> sections;

  // A beat is four steps: at 144 beats a minute a step lasts about 0.104 s, and the four sections
  // of RACE_TUNE about 53 s.
  float StepSeconds() const { return 60 / beatsPerMinute / 4; }
  float Seconds() const { return StepSeconds() * STEPS_PER_SECTION * static_cast<float>(sections.size()); }
};

constexpr Patch MALLET_LEAD{.waveform = Triangle,
                            .overtone = 4,
                            .decay = 0.16f,
                            .sustain = 0.4f,
                            .release = 0.1f,
                            .vibrato = 0.1f,
                            .cutoff = 6000};
constexpr Patch SAW_LEAD{.waveform = Saw,
                         .detune = 0.12f,
                         .attack = 0.006f,
                         .sustain = 0.85f,
                         .release = 0.06f,
                         .bend = -0.6f,
                         .vibrato = 0.18f,
                         .cutoff = 2800,
                         .sweep = 3000,
                         .resonance = 1};
constexpr Patch BASS{.waveform = Saw,
                     .decay = 0.25f,
                     .sustain = 0.6f,
                     .release = 0.02f,
                     .cutoff = 330,
                     .sweep = 1300,
                     .sweepTime = 0.06f,
                     .resonance = 1.2f};
constexpr Patch KEYS{.waveform = Saw,
                     .detune = 0.16f,
                     .attack = 0.008f,
                     .sustain = 0.45f,
                     .release = 0.09f,
                     .cutoff = 1400,
                     .sweep = 2200};
constexpr Patch PLUCK{.waveform = Square, .decay = 0.07f, .cutoff = 1500, .sweep = 3500, .sweepTime = 0.04f};
// Falls 26 semitones, so the kick played at 52 Hz starts near 233 Hz; that fast drop is its knock.
constexpr Patch KICK{.attack = 0.001f, .decay = 0.085f, .bend = 26, .bendTime = 0.018f};
// The snare is made of two layers: this pitched one for the body and SNARE_WIRES, band-passed
// noise, for the rattle.
constexpr Patch SNARE_SKIN{.waveform = Triangle, .attack = 0.001f, .decay = 0.04f, .bend = 7, .bendTime = 0.012f};
constexpr Patch SNARE_WIRES{
    .waveform = Noise, .attack = 0.001f, .decay = 0.06f, .pass = Pass::Band, .cutoff = 3000, .resonance = 0.5f};
constexpr Patch HAT{
    .waveform = Noise, .attack = 0.001f, .decay = 0.022f, .pass = Pass::Band, .cutoff = 9500, .resonance = 1.2f};
constexpr Patch CYMBAL{.waveform = Noise, .decay = 0.45f, .release = 0.4f, .pass = Pass::Band, .cutoff = 7000};

/// The snare's lead into the next section.
constexpr std::string_view FILL = "....x...o.x.xoxx";

const Tune MENU_TUNE{"MainMenuMusic",
                     112,
                     MALLET_LEAD,
                     {{"C G Am F C G F G",
                       "E5 - G5 - C6 - G5 E5   D5 - G5 - B5 - A5 G5   A5 - - E5 - C5 E5 G5   A5 - G5 F5 - - . . "
                       "E5 - G5 - C6 - G5 E5   D5 - G5 - B5 - C6 D6   C6 - - A5 - F5 A5 C6   B5 - A5 G5 - - . .",
                       {"0--0..2-0-..3-2-", "................", "..x...x...x..x-.", "x.......x.x.....",
                        "....x.......x...", "o.x.o.x.o.x.o.xo"}},
                      {"F G Em Am F G C G",
                       "A5 A5 . A5 - G5 A5 C6   B5 B5 . B5 - A5 G5 D5   G5 G5 . G5 - E5 G5 B5   C6 - B5 A5 - - E5 G5 "
                       "A5 A5 . A5 - G5 A5 C6   B5 B5 . B5 - G5 B5 D6   E6 - D6 C6 - G5 - E5    D5 - - - . G4 B4 D5",
                       {"0-.03-0-0-.03-2-", "0.2.3.2.1.2.3.21", "x--x--x---x-x---", "x...x...x...x...",
                        "....x.......x..o", "o.xoo.xoo.xoo.xo"}}}};

// Kept apart because RACE_TUNE plays it twice.
constexpr Section RACE_CHORUS{
    "C D G Em C D B B",
    "G5 - - E5 - G5 C6 -   A5 - - F#5 - A5 D6 -    B5 - - G5 - B5 D6 B5    E6 - - B5 - - G5 A5 "
    "G5 - - E5 - G5 C6 -   A5 - - F#5 - A5 D6 E6   D#6 - - B5 - F#5 - A5   B5 - - - - - . .",
    {"0-3-0-3-0-3-0-32", "0123212301232321", "x-----x-----x---", "x...x...x...x...", "....x.......x...",
     "ooxoooxoooxoooxo"}};

const Tune RACE_TUNE{"GamePlayMusic",
                     144,
                     SAW_LEAD,
                     {{"Em Em C D Em Em C B",
                       "E5 - . E5 - G5 - E5   B5 - A5 G5 - E5 D5 E5   . . E5 G5 - E5 G5 A5    F#5 - - D5 - A4 - . "
                       "E5 - . E5 - G5 - E5   B5 - A5 G5 - A5 B5 D6   C6 - B5 G5 - E5 G5 A5   F#5 - - D#5 - B4 - .",
                       {"0-000-000-003-2-", "................", "x-.x-.x-..x-.x-.", "x...x...x...x...",
                        "....x.......x...", "o.x.o.x.o.x.o.xo"}},
                      RACE_CHORUS,
                      {"Am C Em D Am C B B",
                       "A4 - - - C5 - E5 -   G5 - - - E5 - - -    B4 - - - E5 - G5 -      F#5 - - - D5 - - - "
                       "A4 - - - C5 - E5 -   G5 - - - A5 - G5 -   F#5 - - - D#5 - F#5 -   B5 - A5 - G5 - F#5 -",
                       {"0-----0---0-2-3-", "0.230.230.230232", "x---------------", "x.....x...x.....",
                        "........x.......", "x.o.x.o.x.o.x.oo"}},
                      RACE_CHORUS}};

std::vector<std::string> Words(std::string_view text, size_t count) {
  std::istringstream stream{std::string(text)};
  // Splits at any run of blanks, so the extra spaces that line up the bars in the patterns do not
  // count.
  std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
  if (words.size() != count) throw std::invalid_argument("Wrong length for a section: " + std::string(text));
  return words;
}

/// The note of that pitch class in the octave that starts at `lowest`.
int InOctave(int note, int lowest) { return lowest + ((note - lowest) % 12 + 12) % 12; }

/// Plays a tune once round, into a stereo loop.
class Band {
 public:
  // The lead and the sides start as copies of the still empty centre, so all four tracks loop at
  // the same length. This relies on `centre` being declared before them.
  explicit Band(const Tune& played) : tune(played), centre(tune.Seconds(), true), lead(centre), sides{centre, centre} {
    snare.Add(Note(SNARE_SKIN, 190, 0.15f), 0, 0.7f);
    snare.Add(Burst(SNARE_WIRES, 0.22f));
  }

  // Call it once for a Band: the notes are added to the tracks, so a second call would pile up on
  // the first.
  Wave Play() {
    int step = 0;
    for (const Section& section : tune.sections) {
      PlayMelody(section.melody, step);
      // A cymbal marks the start of each section.
      centre.Add(cymbal, TimeOf(step), 0.2f);
      for (const std::string& chord : Words(section.chords, BARS_PER_SECTION)) {
        PlayBar(section.groove, chord, step);
        step += STEPS_PER_BAR;
      }
    }
    return MixDown();
  }

 private:
  float TimeOf(int step) const { return tune.StepSeconds() * static_cast<float>(step); }

  /// Each distinct note is made once, which is what makes a tune quick to render.
  const Wave& Sound(const Patch& patch, int note, int steps) {
    constexpr float LEGATO = 0.88f;
    // Looking up a new key creates an empty wave, which the next line takes as not made yet.
    // Patches are told apart by address, so callers must pass long-lived ones and not temporaries.
    // References to map elements stay valid as more notes are added.
    Wave& wave = notes[{&patch, note, steps}];
    // The note is let go after 88% of its length, so that its release mostly fades before the next
    // note.
    if (wave.empty()) wave = Note(patch, Hertz(static_cast<float>(note)), TimeOf(steps) * LEGATO);
    return wave;
  }

  /// Calls `play` with the symbol, the time and the length in steps of each note of the bar.
  template <class Player>
  void ForEachNote(std::string_view pattern, int barStep, Player play) const {
    for (int i = 0; i < STEPS_PER_BAR; ++i) {
      if (pattern.at(i) == '.' || pattern[i] == '-') continue;
      // A note lasts until the first character that is not "-". In "0--0..2-0-..3-2-" the first
      // "0" gets 3 steps; the final "2" finds no such character, so the pattern's size ends it
      // after 2.
      const int end = static_cast<int>(std::min(pattern.find_first_not_of('-', i + 1), pattern.size()));
      play(pattern[i], TimeOf(barStep + i), end - i);
    }
  }

  void PlayMelody(std::string_view melody, int firstStep) {
    const std::vector<std::string> words = Words(melody, STEPS_PER_SECTION / 2);
    for (int i = 0; i < std::ssize(words); ++i) {
      if (words[i] == "." || words[i] == "-") continue;
      // Counts the note's own eighth and each "-" after it: "E5 - G5" holds E5 for 2 eighths,
      // which is 4 steps. A hold stops at the end of the section.
      int eighths = 1;
      while (i + eighths < std::ssize(words) && words[i + eighths] == "-") ++eighths;
      lead.Add(Sound(tune.lead, NoteNumber(words[i]), 2 * eighths), TimeOf(firstStep + 2 * i), 0.5f);
    }
  }

  void PlayBar(const Groove& groove, const std::string& chord, int step) {
    // NoteNumber reads the letter, a sharp and the last digit, so the "m" of a minor chord is
    // passed over: "Am4" gives 69. The octave does not matter, as InOctave picks another.
    const int root = NoteNumber(chord + "4");
    const std::array intervals{0, chord.ends_with('m') ? 3 : 4, 7, 12};
    const auto chordNote = [&](char symbol, const char* lowest) {
      // Only the root is moved into the octave above `lowest`; the interval is added on top. For a
      // C chord the bass root is 36, and symbol "3" gives 48. A symbol outside "0" to "3" throws.
      return InOctave(root, NoteNumber(lowest)) + intervals.at(symbol - '0');
    };
    ForEachNote(groove.bass, step, [&](char symbol, float at, int steps) {
      centre.Add(Sound(BASS, chordNote(symbol, "A1"), steps), at, 0.5f);
    });
    ForEachNote(groove.arpeggio, step, [&](char symbol, float at, int steps) {
      Spread(Sound(PLUCK, chordNote(symbol, "E4"), steps), at, 0.05f, 0.13f);
    });
    // From G3 up, a C chord becomes G3, C4, E4 and an F chord A3, C4, F4: one note stays and the
    // others move by a step or two.
    ForEachNote(groove.chords, step, [&](char, float at, int steps) {
      // Kept within one octave, the chord's notes move little from bar to bar.
      for (int i = 0; i < 3; ++i)
        Spread(Sound(KEYS, InOctave(root + intervals[i], NoteNumber("G3")), steps), at, 0.22f, 0.14f);
    });

    const auto accent = [](char symbol) { return symbol == 'x' ? 1 : 0.45f; };
    // `step` is the bar's first step, so the last bar of a section starts at 112, and 112 + 16 is
    // a multiple of 128. There FILL replaces the snare pattern.
    const bool isLastBar = (step + STEPS_PER_BAR) % STEPS_PER_SECTION == 0;
    // The kick ignores its symbol and is equally loud for "x" and "o".
    ForEachNote(groove.kick, step, [&](char, float at, int) { centre.Add(kick, at, 0.75f); });
    ForEachNote(isLastBar ? FILL : groove.snare, step,
                [&](char symbol, float at, int) { centre.Add(snare.samples, at, 0.6f * accent(symbol)); });
    ForEachNote(groove.hat, step,
                [&](char symbol, float at, int) { Spread(hat, at, 0.2f * accent(symbol), 0.3f * accent(symbol)); });
  }

  void Spread(const Wave& wave, float at, float left, float right) {
    sides[0].Add(wave, at, left);
    sides[1].Add(wave, at, right);
  }

  Wave MixDown() {
    // The lead's echo bounces from side to side, a dotted eighth apart.
    Spread(lead.samples, 0, 1, 1);
    // Three steps are a dotted eighth: the left side answers first, the right one later and
    // softer. As the tracks loop, echoes at the end of the tune carry on at its start.
    sides[0].Add(lead.samples, TimeOf(3), 0.24f);
    sides[1].Add(lead.samples, TimeOf(6), 0.16f);
    Wave stereo(2 * centre.samples.size());
    // Even samples are left and odd ones right: sample 5 is the centre's sample 2 plus the right
    // side's sample 2.
    for (size_t i = 0; i < stereo.size(); ++i) stereo[i] = centre.samples[i / 2] + sides[i % 2].samples[i / 2];
    // Both channels are scaled together, which keeps the balance between left and right.
    Normalize(stereo, PEAK, 0.9f);
    return stereo;
  }

  // Held by reference, so the tune must outlive the Band; its `lead` patch also serves as a key in
  // `notes`.
  const Tune& tune;
  Track centre, lead;
  std::array<Track, 2> sides;
  std::map<std::tuple<const Patch*, int, int>, Wave> notes;
  // The drums do not depend on the chord or the tempo, so one wave of each serves the whole tune.
  Wave kick = Note(KICK, 52, 0.25f), hat = Burst(HAT, 0.06f), cymbal = Burst(CYMBAL, 1.2f);
  Track snare{0.3f};
};

}  // namespace

void RegisterTunes() {
  // The tunes are constants of the whole program, so the pointers kept in the lambdas stay valid
  // after this function returns.
  for (const Tune* tune : {&MENU_TUNE, &RACE_TUNE}) {
    const auto generate = [tune] { return Band(*tune).Play(); };
    Assets<AudioClip>::Register(tune->name,
                                [=] { return std::make_shared<AudioClip>(tune->name, tune->Seconds(), generate, 2); });
  }
}

}  // namespace sky
