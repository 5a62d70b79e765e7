#pragma once

#include "gameplay/catalogue/Catalogue.h"
#include "platform/core/Component.h"

namespace sky {

class Button;
class Text;
class UIAnim;
class UIModeJumpController;
class UIModeRampController;

/// A card of the mode screen. It takes its look, and answers taps, only when it is enabled in `Main`.
class ModeButtonController : public Component {
 public:
  Ref<Button> btn;
  ModeData::ModeType modeType = ModeData::ModeType::None;
  Ref<GameObject> descriptionPlay;
  Ref<GameObject> descriptionUnlock;
  Ref<GameObject> imgLockGO;
  Ref<Text> descriptionUnlockTxt;

  virtual bool IsGameModeUnlocked() const;
  /// Reports the tap.
  virtual void BtnAction();
  virtual void SetDescriptionUnlock() {}

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Opens the level list, locked or not.
class RampModeBtnController : public ModeButtonController {
 public:
  Ref<UIModeRampController> uiRampMode;
  int seasonID = 0;

  void BtnAction() override;
};

/// The card of a mode that wins may have to unlock. While locked it only reports the tap.
class LockableModeBtnController : public ModeButtonController {
 public:
  Ref<UIAnim> uiSelectMode;

  void BtnAction() override;
  void SetDescriptionUnlock() override;

 private:
  virtual void Open() = 0;
};

class FreeCityModeBtnController : public LockableModeBtnController {
 public:
  Ref<UIModeRampController> uiRampMode;
  int seasonID = 0;

 private:
  void Open() override;
};

/// Starts the highest jump level reached; in debug mode it opens the list of them.
class CarJumpModeBtnController : public LockableModeBtnController {
 public:
  Ref<UIModeJumpController> uiJumpMode;

 private:
  void Open() override;
};

class SpecialCityModeBtnController : public LockableModeBtnController {
  void Open() override;
};

}  // namespace sky
