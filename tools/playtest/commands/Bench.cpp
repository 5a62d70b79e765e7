#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>

#include "gameplay/modes/LevelFlow.h"
#include "platform/core/Scenes.h"
#include "platform/host/Offscreen.h"
#include "platform/render/Graphics.h"
#include "platform/storage/Files.h"
#include "playtest/commands/Commands.h"
#include "playtest/driver/LevelPlay.h"

namespace sky {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float DRIVE_SECONDS = 20;
constexpr int RELOADS = 50;

struct Subject {
  std::string name;
  /// The loading that is timed, and then whatever leads to the scene's busy part.
  std::function<void(Driver&)> load, prepare, play;
};

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The CPU time of the calling thread: for the frame loop, the part of a frame that no other thread can take over.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

double ResidentMegabytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void Hold(Driver& driver, std::initializer_list<Key> keys, float seconds) {
  for (const Key key : keys) driver.SetKey(key, true);
  driver.RunFor(seconds);
  for (const Key key : keys) driver.SetKey(key, false);
}

/// Swerves into whatever lines the road, and pauses, which saves the dents.
void CrashAndPause(Driver& driver) {
  Hold(driver, {Key::Up, Key::Left}, 2);
  driver.PressKey(Key::Escape);
  driver.RunFor(0.5f);
}

Subject RoutedLevel(LevelId id, float seconds = DRIVE_SECONDS) {
  return {id.SceneName(), [id](Driver& driver) { EnterLevel(driver, id); },
          [](Driver& driver) {
            ChooseCharacter(driver);
            GetIntoCar(driver);
          },
          [seconds](Driver& driver) {
            driver.Drive(seconds);
            CrashAndPause(driver);
          }};
}

Subject SpecialCity() {
  return {LevelId::SpecialCity().SceneName(), [](Driver& driver) { EnterLevel(driver, LevelId::SpecialCity()); },
          [](Driver& driver) { driver.RunFor(1); },
          [](Driver& driver) {
            Hold(driver, {Key::Up}, 8);
            for (int drift = 0; drift < 3; ++drift) {
              Hold(driver, {Key::Up, Key::Right, Key::Space}, 2);
              Hold(driver, {Key::Up}, 2);
            }
            CrashAndPause(driver);
          }};
}

Subject Garage() {
  return {"Garage",
          [](Driver& driver) {
            LevelFlow::LoadMainMenu();
            driver.RunFor(2);
          },
          [](Driver& driver) {
            driver.Tap("btnGarage");
            driver.RunFor(1);
          },
          [](Driver& driver) {
            for (int item = 0; item < 8; ++item) {
              driver.Tap(fmt::format("item_{}", item));
              driver.RunFor(1.5f);
            }
          }};
}

void Arrive(Driver& driver, bool isDrawn) {
  driver.Launch();
  if (isDrawn) Offscreen::Attach();
  driver.ReachMenu();
}

/// Game time over real time.
double MeasureSimulation(Driver& driver, const Subject& subject) {
  Arrive(driver, false);
  subject.load(driver);
  subject.prepare(driver);
  const double gameStart = Time::UnscaledNow();
  const auto start = Clock::now();
  subject.play(driver);
  return (Time::UnscaledNow() - gameStart) * 1000 / MillisecondsSince(start);
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::nth_element(values, values.begin() + values.size() / 2);
  return values[values.size() / 2];
}

/// What the frames of the scene's busy part drew, and how their time was shared.
struct FrameShares {
  double drawCalls = 0, triangles = 0, shadowDrawCalls = 0, widgetDrawCalls = 0;  // medians
  double simulation = 0;                                                          // milliseconds in all
  std::array<double, static_cast<size_t>(DrawPhase::Count)> phases{};             // milliseconds in all

  std::string Describe() const {
    double frames = simulation;
    for (const double phase : phases) frames += phase;
    const auto share = [&](double milliseconds) { return frames > 0 ? 100 * milliseconds / frames : 0; };
    const auto phase = [&](DrawPhase part) { return share(phases[static_cast<size_t>(part)]); };
    return fmt::format(
        "draws={:.0f} shadow_draws={:.0f} ui_draws={:.0f} triangles={:.0f} sim={:.0f}% culling={:.0f}% shadows={:.0f}% "
        "world={:.0f}% ui={:.0f}% presenting={:.0f}%",
        drawCalls, shadowDrawCalls, widgetDrawCalls, triangles, share(simulation), phase(DrawPhase::Culling),
        phase(DrawPhase::Shadows), phase(DrawPhase::World), phase(DrawPhase::Widgets), phase(DrawPhase::Presenting));
  }
};

struct DrawnPlay {
  std::vector<double> frames;        ///< milliseconds between the ends of frames
  std::vector<double> frameThreads;  ///< milliseconds of the frame thread's own work in each
  FrameShares shares;
};

/// Draws every frame of the scene's busy part.
DrawnPlay PlayDrawn(Driver& driver, const Subject& subject) {
  struct Record {
    DrawnPlay play;
    std::vector<double> drawCalls, triangles, shadowDrawCalls, widgetDrawCalls;
    Clock::time_point last = Clock::now();
    double lastThread = ThreadMilliseconds();
  };
  auto record = std::make_shared<Record>();
  App::Current().On(Phase::Draw).Subscribe([record] {
    const auto drawStart = Clock::now();
    Graphics::DrawScreen();
    const FrameCost& cost = Graphics::LastFrameCost();
    FrameShares& shares = record->play.shares;
    shares.simulation += std::chrono::duration<double, std::milli>(drawStart - record->last).count();
    for (size_t phase = 0; phase < cost.parts.size(); ++phase) shares.phases[phase] += cost.parts[phase].milliseconds;
    record->drawCalls.push_back(cost.DrawCalls());
    record->triangles.push_back(static_cast<double>(cost.Triangles()));
    record->shadowDrawCalls.push_back(cost[DrawPhase::Shadows].drawCalls);
    record->widgetDrawCalls.push_back(cost[DrawPhase::Widgets].drawCalls);
    record->play.frames.push_back(MillisecondsSince(record->last));
    const double thread = ThreadMilliseconds();
    record->play.frameThreads.push_back(thread - std::exchange(record->lastThread, thread));
    record->last = Clock::now();
  });
  subject.prepare(driver);
  *record = {};
  subject.play(driver);

  DrawnPlay play = std::move(record->play);
  play.shares.drawCalls = Median(record->drawCalls);
  play.shares.triangles = Median(record->triangles);
  play.shares.shadowDrawCalls = Median(record->shadowDrawCalls);
  play.shares.widgetDrawCalls = Median(record->widgetDrawCalls);
  return play;
}

void Measure(Driver& driver, const Subject& subject) {
  const double simulation = MeasureSimulation(driver, subject);

  Arrive(driver, true);
  Graphics::DrawScreen();
  // Nothing is drawn while the loading screen waits, so this is the work alone, up to the scene's first picture.
  const auto loadStart = Clock::now();
  subject.load(driver);
  Graphics::DrawScreen();
  const double load = MillisecondsSince(loadStart);

  DrawnPlay play = PlayDrawn(driver, subject);
  const double residentMegabytes = ResidentMegabytes();

  // Once more with each phase waited for, which makes these frames slower than the ones above.
  Arrive(driver, true);
  subject.load(driver);
  Graphics::SetTimingPhases(true);
  const FrameShares timed = PlayDrawn(driver, subject).shares;
  play.shares.simulation = timed.simulation;
  play.shares.phases = timed.phases;

  std::vector<double>& frames = play.frames;
  std::ranges::sort(frames);
  std::cout
      << fmt::format(
             "{} frame_ms={:.1f} frame_ms_p99={:.1f} thread_ms={:.1f} sim_x={:.0f} load_ms={:.0f} rss_mb={:.0f} {}\n",
             subject.name, frames[frames.size() / 2], frames[frames.size() * 99 / 100], Median(play.frameThreads),
             simulation, load, residentMegabytes, play.shares.Describe())
      << std::flush;
}

/// Memory after each level has been loaded once, and again after many more loads.
void MeasureReloads(Driver& driver) {
  Arrive(driver, true);
  const std::vector<LevelId> levels = LevelId::AllThatCanBeWon();
  const auto load = [&](size_t count) {
    for (size_t i = 0; i < count; ++i) {
      EnterLevel(driver, levels[i % levels.size()]);
      Graphics::DrawScreen();
    }
    return ResidentMegabytes();
  };
  const double before = load(levels.size());
  std::cout << fmt::format("Reloads loads={} rss_mb_before={:.0f} rss_mb={:.0f}\n", RELOADS, before, load(RELOADS));
}

/// In a process of its own, so that no scene's memory is counted for the next.
void RunApart(Driver& driver, const Action& work) {
  // A thread still writing would be missing from the child.
  Files::Settle();
  const pid_t child = fork();
  if (child == 0) {
    RunGuarded("Bench", work);
    std::cout << std::flush;
    const std::vector<std::string> faults = driver.TakeFaults();
    for (const std::string& fault : faults) std::cerr << fault << '\n';
    _exit(faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) throw std::runtime_error("A measurement failed");
}

}  // namespace

void Commands::Bench(Driver& driver, const std::string& only) {
  driver.printsLog = false;
  for (const Subject& subject : {RoutedLevel(LevelId::Season(0, 9)), RoutedLevel(LevelId::Season(1, 5)),
                                 RoutedLevel(LevelId::Jump(4), 36), SpecialCity(), Garage()}) {
    if (subject.name.starts_with(only)) RunApart(driver, [&] { Measure(driver, subject); });
  }
  if (std::string_view("Reloads").starts_with(only)) RunApart(driver, [&] { MeasureReloads(driver); });
}

}  // namespace sky
