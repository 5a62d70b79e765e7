/*
 * Spreads changes over frames. `Tweens::Start` stores a `TweenState` with the runner, which owns
 * it; the `Tween` handles hold weak pointers and so go dead once it is dropped. At each tick the
 * runner advances the active states: the clock gives a pass and a fraction, the curve bends the
 * fraction, and the step sets the target. Ended tweens are only flagged at first, and are dropped
 * at the end of a tick.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace sky {

struct TweenState {
  Ref<const Object> target;
  float duration = 0;
  std::function<Tweens::Step()> begin;
  Tweens::Step step;

  Ease ease = Ease::OutQuad;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool isUnscaled = false;
  Action onStart, onUpdate, onComplete;

  double elapsed = 0;
  bool isOver = false;

  bool IsActive() const { return !isOver && target; }

  void Advance() {
    // Frame times are floats: without slack, sixty sixtieths could fall just short of a second.
    constexpr double SLACK = 1e-5;
    const float seconds = isUnscaled ? Time::UnscaledDelta() : Time::Delta();
    // No step while time stands still. A tween without a duration goes on from here, so that it
    // can end even then.
    if (seconds == 0 && duration > 0) return;
    elapsed += seconds;
    const double time = elapsed - delay;
    if (time < 0) return;
    if (loops != LOOP_FOREVER && time + SLACK >= duration * loops) return Finish();
    if (!EnsureStarted()) return;
    // With a duration of 2, a time of 5 gives 2.5 passes: pass 2, counted from 0, at half way.
    // Without a duration an endless tween stays at the start of pass 0.
    const double passes = duration > 0 ? time / duration : 0;
    Apply(static_cast<int64_t>(passes), static_cast<float>(passes - std::floor(passes)));
  }

  void Finish() {
    if (!IsActive() || loops == LOOP_FOREVER || !EnsureStarted()) return;
    // Set before the last step and the callbacks, so that one that completes the tween again finds
    // it ended and `onComplete` cannot run twice.
    isOver = true;
    // A yoyo of 2 loops ends on pass 1, which runs backwards, and so back at its start.
    Apply(loops - 1, 1);
    CallIfSet(onComplete);
  }

 private:
  /// Answers whether it is still to run, as `onStart` may have ended it.
  bool EnsureStarted() {
    // An empty step marks a tween that has not started. `begin` comes before `onStart`, so what
    // the callback changes does not alter a start value that `begin` has read.
    if (!step) {
      step = begin();
      CallIfSet(onStart);
    }
    return IsActive();
  }

  void Apply(int64_t pass, float t) const {
    const bool isBackwards = loopType == LoopType::Yoyo && pass % 2 == 1;
    step(Eased(ease, isBackwards ? 1 - t : t));
    CallIfSet(onUpdate);
  }
};

namespace {

struct Runner : Object {
  Runner() { App::Current().On(Phase::Tweens).Subscribe(this, &Runner::Tick); }

  /// Tweens that `visit` starts are left out. Nothing is removed meanwhile, so the visits may nest.
  template <class Visitor>
  void ForEachActive(Visitor visit) {
    // The count is taken first, which leaves out what a visit adds. An index outlives the growth
    // of the vector, and the state stays put behind its pointer.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
      if (TweenState& tween = *tweens[i]; tween.IsActive()) visit(tween);
    }
  }

  void Tick() {
    ForEachActive([](TweenState& tween) {
      try {
        tween.Advance();
      } catch (const std::exception& error) {
        tween.isOver = true;
        Log::Fault("Tween", error);
      }
    });
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive(); });
  }

  std::vector<std::shared_ptr<TweenState>> tweens;
};

RunLocal<Runner> runner;

template <class Field>
void Set(const std::weak_ptr<TweenState>& state, Field TweenState::*field, Field value) {
  if (const auto live = state.lock()) (*live).*field = std::move(value);
}

Tween ToVector(Transform& target, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Vec3 end,
               float duration) {
  // The getter and setter hold a bare pointer to the target. `begin` and the step run only after a
  // check of `IsActive`, which fails once the target is gone.
  return Tweens::To(target, std::bind_front(get, &target), std::bind_front(set, &target), end, duration);
}

}  // namespace

// The settings are read afresh at each step, so a change also reaches a tween that is running.
Tween Tween::SetEase(Ease ease) const {
  Set(state, &TweenState::ease, ease);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  Set(state, &TweenState::delay, seconds);
  return *this;
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
  Set(state, &TweenState::isUnscaled, isUnscaled);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  Set(state, &TweenState::loops, count < 0 ? LOOP_FOREVER : std::max(count, 1));
  Set(state, &TweenState::loopType, type);
  return *this;
}

Tween Tween::OnStart(Action action) const {
  Set(state, &TweenState::onStart, std::move(action));
  return *this;
}

Tween Tween::OnUpdate(Action action) const {
  Set(state, &TweenState::onUpdate, std::move(action));
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  Set(state, &TweenState::onComplete, std::move(action));
  return *this;
}

bool Tween::IsActive() const {
  const auto live = state.lock();
  return live && live->IsActive();
}

void Tween::Kill() const { Set(state, &TweenState::isOver, true); }

void Tween::Complete() const {
  if (const auto live = state.lock()) live->Finish();
}

namespace Tweens {

// Only queues the tween: `begin` waits for a later tick, or for `Complete`, so settings chained to
// the handle are in place by then.
Tween Start(const Object& target, float duration, std::function<Step()> begin) {
  const auto& tween = runner->tweens.emplace_back(std::make_shared<TweenState>());
  tween->target = target;
  tween->duration = duration;
  tween->begin = std::move(begin);
  return Tween(tween);
}

bool Kill(const Object& target) {
  bool hadTween = false;
  runner->ForEachActive([&](TweenState& tween) {
    if (tween.target == &target) tween.isOver = hadTween = true;
  });
  return hadTween;
}

void Complete(const Object& target) {
  runner->ForEachActive([&](TweenState& tween) {
    if (tween.target == &target) tween.Finish();
  });
}

Tween Value(const Object& target, float from, float to, float duration, std::function<void(float)> set) {
  const auto get = [from] { return from; };
  return To(target, get, std::move(set), to, duration);
}

Tween Move(Transform& target, Vec3 position, float duration) {
  return ToVector(target, &Transform::Position, &Transform::SetPosition, position, duration);
}

Tween LocalMove(Transform& target, Vec3 localPosition, float duration) {
  return ToVector(target, &Transform::LocalPosition, &Transform::SetLocalPosition, localPosition, duration);
}

Tween Scale(Transform& target, Vec3 localScale, float duration) {
  return ToVector(target, &Transform::LocalScale, &Transform::SetLocalScale, localScale, duration);
}

Tween LocalRotate(Transform& target, Vec3 degrees, float duration) {
  return Start(target, duration, [&target, end = FromEuler(degrees)]() -> Step {
    return
        [&target, end, from = target.LocalRotation()](float t) { target.SetLocalRotation(glm::slerp(from, end, t)); };
  });
}

Tween LocalRotateBy(Transform& target, Vec3 degrees, float duration) {
  return Start(target, duration, [&target, degrees]() -> Step {
    return [&target, degrees, from = target.LocalRotation()](float t) {
      // The angles are scaled before they become a rotation: a quarter of 360 degrees is 90. A
      // blend of the two end rotations would show no turn at all, as they are the same.
      target.SetLocalRotation(from * FromEuler(degrees * t));
    };
  });
}

Tween ShakeRotation(Transform& target, float duration, Vec3 strength, int vibrato, float randomness) {
  const int swings = std::max(2, static_cast<int>(vibrato * duration));
  Random random(Time::FrameCount());
  std::vector<Vec3> turns(swings + 1);  // the first and the last are the rest pose
  for (int i = 1; i < swings; ++i) {
    const auto stray = [&] { return random.Range(-randomness, randomness); };
    // With 5 swings the signed reaches are 1, -0.8, 0.6 and -0.4, then rest.
    const float reach = static_cast<float>(swings - i + 1) / swings;
    turns[i] = FromEuler(Vec3{stray(), stray(), stray()}) * strength * (i % 2 ? reach : -reach);
  }
  const auto begin = [&target, turns, swings]() -> Step {
    return [&target, turns, swings, rest = target.LocalRotation()](float t) {
      const int swing = std::clamp(static_cast<int>(t * swings), 0, swings - 1);
      const float along = Eased(Ease::InOutSine, t * swings - swing);
      target.SetLocalRotation(rest * FromEuler(Lerp(turns[swing], turns[swing + 1], along)));
    };
  };
  // Each swing is eased by itself; an ease over the whole would make the swings uneven in time.
  return Start(target, duration, begin).SetEase(Ease::Linear);
}

Tween Path(Transform& target, std::vector<Vec3> waypoints, float duration, int resolution) {
  return Start(target, duration, [&target, waypoints, resolution]() mutable {
    if (waypoints.empty() || waypoints.front() != target.Position())
      waypoints.insert(waypoints.begin(), target.Position());
    return PathStep(std::move(waypoints), resolution, std::bind_front(&Transform::SetPosition, &target));
  });
}

// Needs at least one waypoint and a positive `resolution`. A lone waypoint gives a step that stays
// there.
Step PathStep(std::vector<Vec3> waypoints, int resolution, std::function<void(Vec3)> set) {
  const int last = static_cast<int>(waypoints.size()) - 1;
  const auto pointAt = [waypoints, last, resolution](float piece) {
    const int segment = static_cast<int>(piece / resolution);
    // The curve needs a neighbour on both sides; at the ends the outermost waypoint stands in for
    // the missing one.
    const auto at = [&](int offset) { return waypoints.at(std::clamp(segment + offset, 0, last)); };
    return segment >= last ? at(0) : glm::catmullRom(at(-1), at(0), at(1), at(2), piece / resolution - segment);
  };
  std::vector<float> distances{0};
  for (int piece = 0; piece < last * resolution; ++piece) {
    distances.push_back(distances.back() + glm::distance(pointAt(piece), pointAt(piece + 1)));
  }
  return [pointAt, distances, set = std::move(set)](float t) {
    const float distance = Clamp01(t) * distances.back();
    // With distances 0, 2 and 6, half way is 3: `next` points to 6, `within` is 0.25 and the point
    // lies at piece 1.25. The entry before `next` is always smaller than `next`, so repeated
    // waypoints cause no division by zero. At the end there is no `next`, and the last waypoint
    // results.
    const auto next = std::ranges::upper_bound(distances, distance);
    const float within = next == distances.end() ? 0 : InverseLerp(next[-1], next[0], distance);
    set(pointAt(static_cast<float>(next - distances.begin() - 1) + within));
  };
}

}  // namespace Tweens
}  // namespace sky
