#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>

#include "gameplay/modes/LevelFlow.h"
#include "platform/core/Scenes.h"
#include "platform/host/Offscreen.h"
#include "platform/render/Graphics.h"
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

void Measure(Driver& driver, const Subject& subject) {
  const double simulation = MeasureSimulation(driver, subject);

  Arrive(driver, true);
  Graphics::DrawScreen();
  // Nothing is drawn while the loading screen waits, so this is the work alone, up to the scene's first picture.
  const auto loadStart = Clock::now();
  subject.load(driver);
  Graphics::DrawScreen();
  const double load = MillisecondsSince(loadStart);

  auto frames = std::make_shared<std::vector<double>>();
  App::Current().On(Phase::Draw).Subscribe([frames, last = Clock::now()]() mutable {
    Graphics::DrawScreen();
    frames->push_back(MillisecondsSince(last));
    last = Clock::now();
  });
  subject.prepare(driver);
  frames->clear();
  subject.play(driver);

  std::ranges::sort(*frames);
  std::cout << fmt::format("{} frame_ms={:.1f} frame_ms_p99={:.1f} sim_x={:.0f} load_ms={:.0f} rss_mb={:.0f}\n",
                           subject.name, (*frames)[frames->size() / 2], (*frames)[frames->size() * 99 / 100],
                           simulation, load, ResidentMegabytes())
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
