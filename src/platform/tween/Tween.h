#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"

namespace sky {

struct TweenState;

enum class LoopType { Restart, Yoyo };

inline constexpr int LOOP_FOREVER = -1;

/// Names a change that is spread over time. Dropping the handle does not stop it, and the handle of a tween that
/// has ended does nothing. Unless told otherwise a tween eases with `OutQuad`, runs once and follows game time.
///
///     Tweens::Scale(star, 1, 0.3f).SetEase(Ease::OutBack).OnComplete(WhileAlive([this] { ShowNext(); }));
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> started) : state(std::move(started)) {}

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// Unscaled time goes on while the game is paused.
  Tween SetUnscaled(bool isUnscaled = true) const;
  /// `count` passes in all, or `LOOP_FOREVER`.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

  /// After the delay, before the first change.
  Tween OnStart(Action action) const;
  /// After each change.
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;

  /// Whether it has yet to end.
  bool IsActive() const;
  /// Ends it where it stands, with no callback.
  void Kill() const;
  /// Jumps to the end and runs the callbacks that are still due. An endless tween is left running.
  void Complete() const;

 private:
  std::weak_ptr<TweenState> state;
};

/// Every tween belongs to a target: it goes on while the target is inactive and ends when the target is destroyed.
/// One that is given only an end value reads its start value when it starts, after the delay.
namespace Tweens {

/// Sets the tweened thing for an eased progress, 0 to 1.
using Step = std::function<void(float)>;

/// What all the others are made of: `begin` runs when the tween starts, and answers its step.
Tween Start(const Object& target, float duration, std::function<Step()> begin);

/// Answers whether the target had a tween.
bool Kill(const Object& target);
void Complete(const Object& target);

/// From what `get` answers to `end`.
template <class Getter, class Setter>
Tween To(const Object& target, Getter get, Setter set, std::decay_t<std::invoke_result_t<Getter>> end, float duration) {
  return Start(target, duration, [=]() -> Step {
    // The last step lands on `end` exactly, which the sum in a lerp may miss.
    return [=, from = get()](float t) { set(t == 1 ? end : Lerp(from, end, t)); };
  });
}

Tween Value(const Object& target, float from, float to, float duration, std::function<void(float)> set);

Tween Move(Transform& target, Vec3 position, float duration);
Tween LocalMove(Transform& target, Vec3 localPosition, float duration);
Tween Scale(Transform& target, Vec3 localScale, float duration);
inline Tween Scale(Transform& target, float localScale, float duration) {
  return Scale(target, Vec3(localScale), duration);
}
/// The short way round to the Euler angles.
Tween LocalRotate(Transform& target, Vec3 degrees, float duration);
/// Turns by the Euler angles, which may be a full turn or more. Linear and looped, it is a spin.
Tween LocalRotateBy(Transform& target, Vec3 degrees, float duration);
/// Rocks about the local rotation, `vibrato` swings a second that die away from `strength` degrees.
/// `randomness`, in degrees, is how far a swing may stray from the direction of `strength`.
Tween ShakeRotation(Transform& target, float duration, Vec3 strength, int vibrato = 10, float randomness = 1);

/// Along a Catmull-Rom curve from where the target is through the world positions, at an even speed.
/// `resolution` is the number of pieces by which each segment's length is measured.
Tween Path(Transform& target, std::vector<Vec3> waypoints, float duration, int resolution = 10);
/// The same curve for anything that has a position: the waypoints include the start.
Step PathStep(std::vector<Vec3> waypoints, int resolution, std::function<void(Vec3)> set);

}  // namespace Tweens
}  // namespace sky
