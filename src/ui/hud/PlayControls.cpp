/*
 * Connects on-screen controls to the game. The driving and walking controls write into shared
 * static input, which they reset when disabled, so no input outlives its widget. The character
 * chooser steps through the playable characters, rebinds its play button at each step and, once
 * pressed, hands the chosen one to UIGamePlayManager before starting play. The smaller components
 * handle the preview skip, the respawn count, the trial car and the repair effects.
 */
#include "ui/hud/PlayControls.h"

#include "framework/GameStateManager.h"
#include "gameplay/levels/LevelCameras.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/modes/GameManager.h"
#include "gameplay/modes/LevelEvents.h"
#include "gameplay/modes/LevelFlow.h"
#include "gameplay/vehicles/CarsManager.h"
#include "gameplay/vehicles/CharactersManager.h"
#include "platform/core/Scenes.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/ThirdPersonCharacter.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/Text.h"
#include "ui/ScreenParts.h"
#include "ui/hud/UIGamePlayManager.h"

namespace sky {

// The six buttons share one handler, since PassOn reads them afresh whichever of them changed.
void CarControls::OnEnable() {
  for (const auto& pedal : {btnLeft, btnRight, btnGas, btnBrake, btnHandbrake, btnNitro}) {
    pedal->onHeldChanged.Subscribe(this, &CarControls::PassOn);
  }
}

void CarControls::OnDisable() {
  for (const auto& pedal : {btnLeft, btnRight, btnGas, btnBrake, btnHandbrake, btnNitro}) {
    pedal->onHeldChanged.Unsubscribe(this);
  }
  // With the handlers gone, no later release could clear a pedal that is still held, so the car
  // would keep its last input.
  PlayerVehicle::Inputs() = {};
}

// Rebuilds the whole input from the buttons' present state, so the order of presses doesn't
// matter. Steering is right minus left: left alone gives -1, and both together give 1 - 1 = 0.
void CarControls::PassOn() const {
  const auto held = [](const Ref<HoldButton>& pedal) { return pedal->IsHeld() ? 1.0f : 0.0f; };
  PlayerVehicle::Inputs() = {.throttle = held(btnGas),
                             .brake = held(btnBrake),
                             .steer = held(btnRight) - held(btnLeft),
                             .handbrake = held(btnHandbrake),
                             .boost = held(btnNitro)};
}

void WalkControls::OnEnable() {
  stick->onValueChanged.Subscribe(this, [](Vec2 value) { ThirdPersonUserControl::stick = value; });
}

void WalkControls::OnDisable() {
  stick->onValueChanged.Unsubscribe(this);
  // Centres the stick, or the character would keep walking by its last value.
  ThirdPersonUserControl::stick = Vec2();
}

void UISelectCharacterController::OnEnable() {
  nextBtn->onClick.Subscribe(this, &UISelectCharacterController::NextCharacter);
  prevBtn->onClick.Subscribe(this, &UISelectCharacterController::PreviousCharacter);
  backBtn->onClick.Subscribe(this, BackToHome);
}

void UISelectCharacterController::OnDisable() { Unbind(*this, {nextBtn, prevBtn, backBtn}); }

// Makes the current index the selection: the manager records the character, the level camera
// follows it and the play button is bound to it.
void UISelectCharacterController::SelectChar() {
  const Ref<GameObject> character = CharactersManager::instance->GetCharacter(currentChar);
  CharactersManager::instance->selectedCharacter = character;
  LevelManager::Instance->virtualCameraController->SetFollow(&character->GetTransform());
  // The previous step's handler goes first. Otherwise handlers would pile up, and one press would
  // also play characters that were only browsed past.
  playBtn->onClick.Unsubscribe(this);
  playBtn->onClick.Subscribe(this, [this, character] { Play(*character); });
}

void UISelectCharacterController::Step(int direction) {
  const auto count = static_cast<int>(CharactersManager::instance->playableCharacters.size());
  // Adding the count keeps the dividend from going negative when stepping back from 0: with 5
  // characters, (0 - 1 + 5) % 5 = 4, and forward from 4, (4 + 1 + 5) % 5 = 0. There must be at
  // least one playable character, as the remainder by zero is undefined.
  currentChar = (currentChar + direction + count) % count;
  SelectChar();
}

void UISelectCharacterController::Play(GameObject& player) {
  UIGamePlayManager::Instance->ActivePlayer(player);
  playerCamera->target = player.GetTransform();
  GameStateManager::Play();
  GameManager::Instance->charName = player.name;
  LevelEvents::ReportCharacterChosen();
}

void UISelectCharacterController::BackToHome() { LevelFlow::LoadMainMenu(); }

void SkipPreviewButtonController::SkipAction() {
  // Looks the preview up at the time of the press, and does nothing when the scene has none.
  if (auto* preview = Scenes::FindFirst<PreviewMapController>()) preview->SkipPreview();
}

void SkipPreviewButtonController::Awake() { skipbtn = Require<Button>(); }

void SkipPreviewButtonController::OnEnable() { skipbtn->onClick.Subscribe(this, SkipAction); }

void SkipPreviewButtonController::OnDisable() { Unbind(*this, {skipbtn}); }

void UIVehicleController::OnEnable() {
  GameManager::Instance->OnRespawn.Subscribe(this, &UIVehicleController::OnRespawn);
  // The event only tells of later respawns, so the count is filled in once here.
  OnRespawn();
}

void UIVehicleController::OnDisable() {
  // The manager may already be gone when the scene is torn down.
  if (GameManager::Instance) GameManager::Instance->OnRespawn.Unsubscribe(this);
}

void UIVehicleController::OnRespawn() {
  const int amount = GameManager::Instance->AmountRespawn();
  respawnIcon->SetActive(amount > 0);
  amountRespawnTxt->SetText("X" + std::to_string(amount));
}

void BtnWatchAdsPlayCarController::OnEnable() { btn->onClick.Subscribe(this, &BtnWatchAdsPlayCarController::TryCar); }

void BtnWatchAdsPlayCarController::OnDisable() {
  Unbind(*this, {btn});
  // Forgets the offer, so a button shown again does nothing until SetCarID names a car.
  carID = NO_CAR;
}

void BtnWatchAdsPlayCarController::TryCar() {
  if (carID != NO_CAR) CarsManager::instance->TryCar(carID);
}

void RepairWarningController::Active() {
  container->SetActive(true);
  _canvasGroupController->DoFadeAlpha(1, 0.3f, 1, Ease::Linear, true);
}

void RepairWarningController::Deactive() {
  container->SetActive(false);
  _canvasGroupController->DoFadeAlpha(1, 1, 0);
}

void BtnRepairVfxController::SetBtnRepairVfx(std::string_view hexColor, float fadeValue, float timeFade, bool isLoop) {
  // A looping fade never ends by itself, so it is stopped before the colour is set and a new fade
  // begins. A colour that can't be parsed falls back to white.
  Tweens::Kill(*imgRepair);
  const Color color = Color::Parse(hexColor).value_or(WHITE);
  imgRepairBG->SetColor(color);
  imgRepair->SetColor(color);
  Tweens::Fade(*imgRepair, fadeValue, timeFade).SetEase(Ease::Linear).SetLoops(isLoop ? LOOP_FOREVER : 1);
}

}  // namespace sky
