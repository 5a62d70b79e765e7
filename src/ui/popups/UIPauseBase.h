#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace sky {

class Button;
class Text;
class UIAnim;

/// A pause screen. Its buttons answer only when it was opened by a pause.
class UIPauseBase : public Component {
 public:
  Ref<Button> btnHome, btnResume, btnRestart;
  Ref<UIAnim> uiAnim;

  virtual void ListenerHome();
  virtual void ListenerResume();
  virtual void ListenerRestart();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// It also lists the level's missions, with the stars earned so far.
class UIPauseRampController : public UIPauseBase {
 public:
  std::vector<Ref<Text>> mainMissionTxt, subMissionTxt;
  std::vector<Ref<GameObject>> mainMissionStars, subMissionStars;

  void ListenerRestart() override;
  void FetchData();
  void Clear();
  void GetMainMissionStar();
  void SubMissionStar();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

class UIPauseJumpController : public UIPauseBase {
 public:
  void ListenerRestart() override;
};

/// The special city's manager reloads it on `Restart`.
class UIPauseSPCityController : public UIPauseBase {};

}  // namespace sky
