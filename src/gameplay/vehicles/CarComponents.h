#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace sky {

class AudioClip;
class AudioSource;
class ParticleSystem;

enum class RepairState {
  None,
  Waring,  ///< one wheel is lost
  Alert,   ///< two or more: the car is a wreck
};

/// The car's side of getting in and out, and its repair state.
class CarComponents : public Component {
 public:
  struct CameraViewSetting {
    std::vector<Ref<Transform>> cameraViews;
    float distance = 5;
    float height = 1;
    float Angle = 20;
  };

  struct Sounds {
    Ref<AudioSource> closeDoor;
    Ref<AudioSource> openDoor;
  };

  /// The trigger that a character walks into to get in.
  Ref<Transform> handleTrigger;
  /// Where the character stands after getting out.
  Ref<Transform> door;
  Ref<Transform> sitPoint;
  /// A figure that comes with the car; may be empty.
  Ref<Transform> driver;
  std::vector<std::shared_ptr<AudioClip>> deathSoundClips;
  CameraViewSetting cameraViewSetting;
  /// Once it is false, the `driver` is thrown out.
  bool driving = true;
  Ref<ParticleSystem> fireParticle;
  Sounds carSounds;

  RepairState CurrentRepairState() const { return currentRepairState; }
  /// It shows only in play and during a revive. `forceUpdate` shows a state again, without the repair popup.
  void SetRepairStatus(RepairState state, bool forceUpdate);
  void SetRepairStatusOnGetIn() { SetRepairStatus(currentRepairState, true); }
  void PlayExplosion(bool isPlay);

 private:
  void Awake() override;
  void Update() override;

  void ShowRepairStatus(bool isNews) const;
  void ThrowDriverOut();

  RepairState currentRepairState = RepairState::None;
};

}  // namespace sky
