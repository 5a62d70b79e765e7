#pragma once

#include "gameplay/levels/PlayerContact.h"
#include "platform/cameras/CameraBrain.h"

namespace sky {

class TweenAnimation;

class BrainCameraController : public Component {
 public:
  Ref<CameraBrain> RigBrain;

  void SetBlendMode(CameraBlend::Style style, float blendTime) { RigBrain->defaultBlend = {style, blendTime}; }
};

class VirtualCameraController : public Component {
 public:
  Ref<VirtualCamera> RigCamera;

  void SetFollow(Transform* target) { RigCamera->follow = target; }
  void SetLookAt(Transform* target) { RigCamera->lookAt = target; }
};

/// Switches a level camera on as the car drives through.
class ActiveCameraController : public PlayerTrigger {
 public:
  Ref<GameObject> virtualCameraContainer;

  /// Every level camera of the scene.
  static void SwitchAllOff();

 private:
  void Start() override;
  void OnPlayerEnter() override { virtualCameraContainer->SetActive(true); }
};

/// Hands the view back to the chase camera as the car drives through.
class DeactiveCameraController : public PlayerTrigger {
 public:
  Ref<GameObject> virtualCameraContainer;

 private:
  void OnPlayerEnter() override;
};

/// Points a camera at the player's car while it is enabled.
class GetTargetCamera : public Component {
 public:
  Ref<VirtualCamera> rigCamera;
  bool isLookAt = false;
  bool isFollow = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Ends a level's fly-over, which is a chain of tween animations under one parent, in the character chooser.
class PreviewMapController : public Component {
 public:
  Ref<GameObject> camCharacterGO;

  void TweenStarted(TweenAnimation& anim);
  /// Only the first call counts: a skip also makes the chooser's camera go live.
  void FinishPreview();
  void SkipPreview();

 private:
  Ref<TweenAnimation> currentTween;
  bool isFinished = false;
};

/// Finishes the fly-over when its camera goes live.
class PreviewStartController : public Component {
 public:
  Ref<VirtualCamera> vcam;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Turns its object to face the way that the camera does, so that a label in the world stays readable.
class UILookAtController : public Component {
  void LateUpdate() override;
};

/// Spins its object about the vertical.
class Rotate : public Component {
  void Start() override { angle = GetTransform().EulerAngles(); }
  void Update() override;

  Vec3 angle;
};

}  // namespace sky
