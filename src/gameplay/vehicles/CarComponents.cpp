/*
 * Tracks a car's repair state, shows it as fire, sound and warnings, and carries the car's own
 * driver figure until it is thrown out. Wheel losses reported by the damage component go through
 * SetRepairStatus, which passes them to the play display for the driven car and to PlayExplosion
 * for the fire. Separately, Update holds the figure at the seat while `driving` is true and
 * releases it to physics once that turns false.
 */
#include "gameplay/vehicles/CarComponents.h"

#include "framework/GameStateManager.h"
#include "gameplay/modes/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/CarDamage.h"
#include "platform/widgets/Button.h"
#include "shell/SoundManager.h"
#include "ui/UIInstance.h"
#include "ui/hud/UIGamePlayManager.h"

namespace sky {

void CarComponents::Awake() {
  CarDamage& damage = Require<CarDamage>();
  damage.onWheelDetached.Subscribe(this, [this, &damage] {
    // A count of 1 gives Waring and 2 gives Alert. A third loss asks for Alert again, which
    // SetRepairStatus drops as no change, so the popup and the sound do not repeat.
    SetRepairStatus(damage.numWheelDetached > 1 ? RepairState::Alert : RepairState::Waring, false);
  });
}

void CarComponents::Update() {
  if (!driver) return;
  if (driving) {
    driver->SetPose(sitPoint->GetPose());
  } else {
    ThrowDriverOut();
  }
}

void CarComponents::SetRepairStatus(RepairState state, bool forceUpdate) {
  if (!forceUpdate && state == currentRepairState) return;
  // Stored before the game state is checked, so a change outside play is kept and
  // SetRepairStatusOnGetIn can show it later.
  currentRepairState = state;
  const GameState gameState = GameStateManager::CurrentState();
  if (gameState != GameState::Play && gameState != GameState::ReviceContinue) return;

  // A parked car that is wrecked burns, but the display, the popup and the controls belong to the driven one.
  if (UIGamePlayManager::Instance && PlayerVehicle::Active() == Get<CarController>()) ShowRepairStatus(!forceUpdate);
  // Waring leaves the fire as it is; Alert lights it and None puts it out.
  if (state != RepairState::Waring) PlayExplosion(state == RepairState::Alert);
}

void CarComponents::ShowRepairStatus(bool isNews) const {
  UIGamePlayManager& display = *UIGamePlayManager::Instance;
  switch (currentRepairState) {
    case RepairState::Alert:
      display.SetButtonRepairVfx("#f13838", 0.3f, 0.5f, true);
      if (isNews) {
        UIInstance::instance->ShowPopupRepair();
        display.getOutVehicle->SetInteractable(false);
      }
      GameManager::ActiveControlCar(false);
      break;
    case RepairState::Waring:
      display.SetButtonRepairVfx("#f1e838", 0.3f, 1, true);
      break;
    case RepairState::None:
      display.SetButtonRepairVfx("#ffffff", 1, 0, false);
      display.getOutVehicle->SetInteractable(true);
      break;
  }
  display.SetRepairWarning(currentRepairState != RepairState::None);
}

void CarComponents::PlayExplosion(bool isPlay) {
  fireParticle->SetPlaying(isPlay);
  if (isPlay) SoundManager::Play("Fire");
}

void CarComponents::ThrowDriverOut() {
  constexpr float LINGER_SECONDS = 10;
  // Emptying `driver` here makes Update return early from the next frame on, so the figure is
  // thrown out once.
  const Ref<GameObject> figure = std::exchange(driver, nullptr)->GetObject();
  figure->GetTransform().SetPosition(handleTrigger->Position());
  for (Rigidbody* body : figure->GetAllInChildren<Rigidbody>()) body->SetKinematic(false);
  for (Collider* collider : figure->GetAllInChildren<Collider>()) collider->SetEnabled(true);
  if (auto* voice = figure->Get<AudioSource>(); voice && !deathSoundClips.empty()) {
    voice->PlayOneShot(Random::Game().Pick(deathSoundClips));
  }
  Delay(LINGER_SECONDS, [figure] {
    // The figure may already be gone when the ten seconds are over.
    if (figure) Destroy(*figure);
  });
  figure->SetParent(nullptr);
}

}  // namespace sky
