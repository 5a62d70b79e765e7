#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "framework/GameState.h"
#include "platform/core/Component.h"

namespace sky {

class AudioIconAnchor;
class BrainCameraController;
class BtnRepairVfxController;
class Button;
class Canvas;
class CanvasGroup;
class CarController;
class Image;
class RectTransform;
class RepairWarningController;
class Text;
class UIAnim;

/// The heads-up display of a play scene: readouts, the pause button, the switch between walking and driving, the
/// repair warning and the audio-ad timer. Each mode has a subclass.
class UIGamePlayManager : public Component {
 public:
  static inline RunRef<UIGamePlayManager> Instance;

  Ref<Canvas> UICanvas;
  Ref<AudioIconAnchor> iconAnchor;
  /// It carries the `PlayerCamera`.
  Ref<GameObject> playerCamera;
  Ref<GameObject> vehicleCamera;
  Ref<GameObject> uiControlCharacter;
  Ref<GameObject> uiControlCar;
  Ref<UIAnim> uiSelectCharacter;
  Ref<UIAnim> uiSkipPreview;
  Ref<Button> btnPause;
  Ref<Image> nosImg;
  /// On the nitro button, which is dimmed while there is no nitro to burn.
  Ref<CanvasGroup> nosBtnGroup;
  Ref<Text> carSpeedTxt;
  Ref<Button> getInVehicle;
  /// It carries a `BtnWatchAdsPlayCarController`.
  Ref<Button> tryCar;
  Ref<Button> getOutVehicle;
  Ref<RepairWarningController> repairWarningController;
  Ref<BtnRepairVfxController> btnRepairController;
  // These slide out by their own size when the level ends, so each is anchored and pivoted on its edge.
  Ref<RectTransform> leftControlRtf;
  Ref<RectTransform> rightControlRtf;
  std::vector<Ref<RectTransform>> topControlRtfs;
  Ref<BrainCameraController> brainCameraController;
  /// Over the view and under the controls: it darkens while a car that has left the level is put back.
  Ref<Image> respawnFade;

  /// Hands the on-foot controls and camera to that character.
  void ActivePlayer(GameObject& player);
  void SwitchControl(bool isCharacter);
  void SetButtonRepairVfx(std::string_view hexColor, float fadeValue, float timeFade, bool isLoop);
  void SetRepairWarning(bool isActive);
  virtual void HideUI();

  void ShowAudioAd();
  static void RemoveAudioAd();
  /// For testers: knocks the next wheel off the player's car.
  static void Test();

 protected:
  enum class Edge { Left, Right, Top };

  void Start() override;
  virtual void OnGameStateChanged(GameState current, GameState last, const std::any& data);
  static void SlideOut(RectTransform& group, Edge edge);

 private:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void CreateSingleton();
  void ActiveAudioAd();
  /// The camera stands and watches a car that has left the level, and the view darkens before it is put back.
  void WatchFall();
  void OnRespawn();
  // These refresh the read-outs.
  void GetCarValues(const CarController& car);
  void GetNosValues(const CarController& car);

  TaskHandle audioAdTimer;
  bool isWatchingFall = false;
};

/// Binds another canvas of a play scene to the UI camera.
class UIGamePlayController : public Component {
 public:
  Ref<Canvas> UICanvas;

 private:
  void Start() override;
};

}  // namespace sky
