/*
 * Runs one frame as a fixed sequence of component hooks, queued work and phases that systems
 * subscribe to. `running` points to the latest `App` constructed, and the rest of the engine
 * reaches it through `Current`. Changes of scene wait for the end of the frame, so updates and
 * drawing see one set of scenes.
 */
#include "platform/core/App.h"

#include <stdexcept>

#include "platform/core/Input.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Random.h"
#include "platform/core/Scenes.h"
#include "platform/core/Scheduler.h"

namespace sky {
namespace {

App* running = nullptr;

}  // namespace

App::App(AppFacts launchFacts) : facts(std::move(launchFacts)) {
  running = this;
  Random::Game() = Random(facts.seed);
}

App::~App() {
  // Every root hears of the quit while all objects still exist; destruction starts only
  // afterwards.
  for (GameObject* root : Scenes::Roots()) Lifecycle::NotifyQuit(*root);
  Scenes::DestroyEverything();
}

App::Registration::~Registration() {
  // A newer `App` may have taken over `running`, and must not be unregistered by an older one.
  if (running == app) running = nullptr;
}

App& App::Current() {
  if (!running) throw std::logic_error("No App is running");
  return *running;
}

void App::Frame(float realSeconds) {
  Lifecycle& lifecycle = Lifecycle::Current();
  Time::BeginFrame(realSeconds);
  Input::BeginFrame();
  Run(Phase::Input);

  // May run no times or several in a frame, depending on how much time is due.
  while (Time::NextFixedStep()) {
    lifecycle.RunFixedUpdates();
    Run(Phase::Physics);
  }
  Run(Phase::Interpolate);

  lifecycle.RunStarts();
  dispatcher.Drain();
  lifecycle.RunUpdates();
  Scheduler::Current().Tick();
  Run(Phase::Tweens);
  // Again, so that nothing made during the updates is drawn before it has started.
  lifecycle.RunStarts();
  lifecycle.RunLateUpdates();

  for (const Phase phase : {Phase::Cameras, Phase::Layout, Phase::Audio, Phase::Draw}) Run(phase);

  Scheduler::Current().TickEndOfFrame();
  lifecycle.RemoveDoomed();
  if (Scenes::HasRequests()) Run(Phase::Show);
  Scenes::CarryOutRequests();
  // Clears away what the scene requests themselves have doomed.
  lifecycle.RemoveDoomed();
}

void App::SetPaused(bool paused) {
  // `exchange` returns the old value, so a repeated call with the same state tells nobody.
  if (std::exchange(isPaused, paused) == paused) return;
  for (GameObject* root : Scenes::Roots()) Lifecycle::NotifyPause(*root, paused);
  onPauseChanged.Raise(paused);
  if (paused) onPaused.Raise();
}

DateTime App::Now() const {
  const std::chrono::duration<double> elapsed(Time::UnscaledNow());
  return facts.launchTime + std::chrono::duration_cast<DateTime::duration>(elapsed);
}

void App::Run(Phase phase) {
  RunGuarded("Frame", [&] { On(phase).Raise(); });
}

}  // namespace sky
