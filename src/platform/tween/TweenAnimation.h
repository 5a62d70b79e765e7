#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

namespace sky {

/// A tween of its own object that is set up as scene data: a camera's fly-over, a moving obstacle, a pulsing icon.
/// Animations are chained by playing the next one from `onComplete`.
class TweenAnimation : public Component {
 public:
  enum class Kind {
    Move,           ///< to the world position `endValue`
    LocalMove,      ///< to the local position `endValue`
    LocalRotate,    ///< to the local Euler angles `endValue`
    LocalRotateBy,  ///< by the Euler angles `endValue`
    Scale,          ///< to the local scale `endValue`
    Path,           ///< through the world positions `waypoints`
  };

  Kind kind = Kind::LocalMove;
  Vec3 endValue;
  std::vector<Vec3> waypoints;
  float duration = 1;  ///< seconds, of one pass
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool isUnscaled = false;
  /// Whether it plays by itself when it first runs.
  bool autoPlay = true;

  Event<TweenAnimation&> onStart;
  Event<> onComplete;

  /// From where the object is now; a run that is under way is killed first.
  void Play();
  void Kill() { tween.Kill(); }
  bool IsPlaying() const { return tween.IsActive(); }

 private:
  void Start() override;
  void OnDestroy() override { Kill(); }

  Tween Begin() const;

  Tween tween;
};

}  // namespace sky
