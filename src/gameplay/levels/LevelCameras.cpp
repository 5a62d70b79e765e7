/*
 * Moves the view between level cameras, the chase camera and the fly-over that opens a level.
 * Triggers switch camera containers on and off as the car passes, and a respawn switches them off
 * too. PreviewMapController keeps the tween last handed to it and ends the fly-over once, on a
 * skip or when PreviewStartController sees its camera go live. Two small components turn their
 * objects as frames pass.
 */
#include "gameplay/levels/LevelCameras.h"

#include "framework/UIAnim.h"
#include "gameplay/modes/GameManager.h"
#include "platform/core/Scenes.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/ChaseCamera.h"
#include "ui/hud/UIGamePlayManager.h"

namespace sky {

void ActiveCameraController::SwitchAllOff() {
  for (auto* trigger : Scenes::FindAll<ActiveCameraController>()) trigger->virtualCameraContainer->SetActive(false);
}

void ActiveCameraController::Start() {
  // A car that falls never reaches the trigger that would switch the camera off.
  if (GameManager::Instance) {
    GameManager::Instance->OnRespawn.Subscribe(this, [this] { virtualCameraContainer->SetActive(false); });
  }
}

void DeactiveCameraController::OnPlayerEnter() {
  // Also when the shot is off already (its start was missed, or a respawn ended it): the chase is reset either way.
  virtualCameraContainer->SetActive(false);
  if (ChaseCamera::active) ChaseCamera::active->ResetCamera();
}

void GetTargetCamera::OnEnable() {
  // The car is looked up once per enable, so one that becomes active later is not picked up until
  // this is enabled again.
  CarController* car = PlayerVehicle::Active();
  if (car && isLookAt) rigCamera->lookAt = car->GetTransform();
  if (car && isFollow) rigCamera->follow = car->GetTransform();
}

void GetTargetCamera::OnDisable() { rigCamera->lookAt = rigCamera->follow = nullptr; }

void PreviewMapController::TweenStarted(TweenAnimation& anim) { currentTween = anim; }

void PreviewMapController::FinishPreview() {
  constexpr float CHOOSER_DELAY = 2;
  if (std::exchange(isFinished, true)) return;
  UIGamePlayManager::Instance->uiSkipPreview->Hide();
  DelayUnscaled(CHOOSER_DELAY, [] { UIGamePlayManager::Instance->uiSelectCharacter->Show(); });
}

void PreviewMapController::SkipPreview() {
  if (!currentTween || isFinished) return;
  // Switching off the parent takes the whole chain with it, not just the current tween.
  currentTween->GetObject().Parent()->SetActive(false);
  currentTween->Kill();
  camCharacterGO->SetActive(true);
  FinishPreview();
}

void PreviewStartController::OnEnable() {
  vcam->onWentLive.Subscribe(this, [] {
    if (auto* preview = Scenes::FindFirst<PreviewMapController>()) preview->FinishPreview();
  });
}

void PreviewStartController::OnDisable() { vcam->onWentLive.Unsubscribe(this); }

void UILookAtController::LateUpdate() {
  if (const Camera* camera = Camera::Main()) GetTransform().SetRotation(camera->GetTransform().Rotation());
}

void Rotate::Update() {
  constexpr float DEGREES_PER_SECOND = 100;
  // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of 0.02 s
  // adds 2 degrees, and a full turn takes 3.6 s.
  angle.y += Time::Delta() * DEGREES_PER_SECOND;
  GetTransform().SetEulerAngles(angle);
}

}  // namespace sky
