#pragma once

#include <vector>

#include "platform/core/Random.h"
#include "platform/render/Renderer.h"

namespace sky {

/// Each particle draws its own value from between the two.
struct Spread {
  float min = 0, max = 0;
};

struct ParticleSettings {
  float rate = 0;      ///< particles per second while it plays
  int burst = 0;       ///< particles at each `Play`
  float duration = 0;  ///< seconds for which `rate` holds; 0 is until `Stop`
  bool playsOnEnable = false;
  bool isLocal = false;  ///< whether the particles move with the object

  // Where they start and how they leave, in the object's space.
  Vec3 box;               ///< the size of the volume that they start in
  float ringRadius = 0;   ///< they start on a ring of this radius around Z
  float coneAngle = 0;    ///< degrees away from +Z; 180 is every way
  Spread speed;           ///< m/s
  float inheritance = 0;  ///< the share of the object's own velocity that they start with

  Vec3 acceleration;  ///< m/s², in the space that they move in
  float drag = 0;     ///< per second

  Spread life{1, 1};  ///< seconds
  Spread size{1, 1};  ///< metres across
  float growth = 1;   ///< the size at death over the size at birth
  float stretch = 0;  ///< above 0 each is a streak, as long as its path in this many seconds
  float spin = 0;     ///< up to this many degrees per second
  bool flutters = false;
  /// Metres from the eye: nearer than `min` they are gone, and from `max` on they are whole. For an effect that a
  /// following camera passes through, which would otherwise cover what it follows.
  Spread clearance;

  std::vector<Color> colorOverLife{WHITE};  ///< evenly spaced
  std::vector<Color> tints{WHITE};          ///< each particle picks one
};

/// Emits and draws camera-facing particles, on game time. In a run that draws nothing it only keeps
/// track of whether it is playing.
class ParticleSystem : public Renderer {
 public:
  ParticleSettings settings;
  float intensity = 1;  ///< scales the rate

  /// Also plays the systems below it. One that is inactive starts when it is activated.
  void Play();
  /// Ends the emission here and below; the live particles go on to their end.
  void Stop();
  /// `Play` or `Stop`, if that is a change: for calling every frame.
  void SetPlaying(bool shouldPlay);
  bool IsPlaying() const { return isPlaying; }
  /// Emits that many now, playing or not.
  void Emit(int count);

  size_t ParticleCount() const { return particles.size(); }
  Shape ShapeFor(const Pose& eye) override;

 private:
  struct Particle {
    Vec3 position, velocity;
    float age, life, size, angle, spin;
    Color tint;
  };

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void Begin();
  /// `lead` is how long ago, within this frame, it left.
  void Spawn(float lead);
  void Advance(Particle& particle, float seconds) const;

  std::vector<Particle> particles;
  Mesh mesh;
  Random random;
  Vec3 lastPosition;
  Vec3 ownVelocity;
  float playTime = 0;
  float owed = 0;  // the fraction of a particle that the rate has left over
  bool isPlaying = false;
  bool isBurstDue = false;
};

}  // namespace sky
