/*
 * Builds a tween from the fields and keeps its handle, so that at most one run is under way.
 * `Play` kills the old run, lets `Begin` choose the tween for `kind` and then applies the
 * settings.
 */
#include "platform/tween/TweenAnimation.h"

namespace sky {

void TweenAnimation::Play() {
  Kill();
  tween = Begin().SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetUnscaled(isUnscaled);
  tween.OnStart(WhileAlive([this] { onStart.Raise(*this); })).OnComplete(WhileAlive([this] { onComplete.Raise(); }));
}

void TweenAnimation::Start() {
  // A run begun by a call to `Play` before this is not restarted.
  if (autoPlay && !IsPlaying()) Play();
}

Tween TweenAnimation::Begin() const {
  Transform& target = GetTransform();
  switch (kind) {
    case Kind::Move:
      return Tweens::Move(target, endValue, duration);
    case Kind::LocalMove:
      return Tweens::LocalMove(target, endValue, duration);
    case Kind::LocalRotate:
      return Tweens::LocalRotate(target, endValue, duration);
    case Kind::LocalRotateBy:
      return Tweens::LocalRotateBy(target, endValue, duration);
    case Kind::Scale:
      return Tweens::Scale(target, endValue, duration);
    case Kind::Path:
      return Tweens::Path(target, waypoints, duration);
  }
  return {};
}

}  // namespace sky
