#pragma once

#include <string_view>

#include "platform/core/Component.h"

namespace sky {

class Button;
class CanvasGroupController;
class HoldButton;
class Image;
class Joystick;
class PlayerCamera;
class Text;

/// Passes the on-screen steering and pedals on to the player's car.
class CarControls : public Component {
 public:
  Ref<HoldButton> btnLeft, btnRight, btnGas, btnBrake, btnHandbrake, btnNitro;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void PassOn() const;
};

/// Passes the on-screen stick on to the character.
class WalkControls : public Component {
 public:
  Ref<Joystick> stick;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// The character chooser that follows the fly-over.
class UISelectCharacterController : public Component {
 public:
  Ref<PlayerCamera> playerCamera;
  Ref<Button> nextBtn, prevBtn, playBtn, backBtn;
  int currentChar = 0;  ///< among the playable characters

  void SelectChar();
  void NextCharacter() { Step(1); }
  void PreviousCharacter() { Step(-1); }
  void Play(GameObject& player);
  static void BackToHome();

 private:
  void OnEnable() override;
  void Start() override { SelectChar(); }
  void OnDisable() override;
  void Step(int direction);
};

class SkipPreviewButtonController : public Component {
 public:
  static void SkipAction();

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<Button> skipbtn;
};

/// Shows how many respawns are left.
class UIVehicleController : public Component {
 public:
  Ref<GameObject> respawnIcon;
  Ref<Text> amountRespawnTxt;

  void OnRespawn();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// The button that offers a locked car for an ad.
class BtnWatchAdsPlayCarController : public Component {
 public:
  static constexpr int NO_CAR = -1;

  Ref<Button> btn;

  void SetCarID(int id) { carID = id; }
  void TryCar();

 private:
  void OnEnable() override;
  void OnDisable() override;

  int carID = NO_CAR;
};

/// Blinks while the car needs repair.
class RepairWarningController : public Component {
 public:
  Ref<GameObject> container;
  Ref<CanvasGroupController> _canvasGroupController;

  void Warning(bool isActive) { isActive ? Active() : Deactive(); }
  void Active();
  void Deactive();
};

/// Colours the repair button by the car's state.
class BtnRepairVfxController : public Component {
 public:
  Ref<Image> imgRepair;
  Ref<Image> imgRepairBG;

  void SetBtnRepairVfx(std::string_view hexColor, float fadeValue, float timeFade, bool isLoop);
};

}  // namespace sky
