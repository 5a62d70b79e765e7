#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace sky {

class AspectRatioFitter;
class Image;
class Slider;
class Text;

/// The app's one toast and progress overlay. Durations are in seconds.
class AdsToast : public Component {
 public:
  static constexpr const char* messageDefault = "We apologize for any inconvenience the advertisement may cause!";

  Ref<Image> loadingImage;
  Ref<AspectRatioFitter> aspectRatioFitter;
  std::vector<std::string> loadingSpriteInReoucesFolder;  ///< names of picture assets, used in turn
  int loadingSpriteIndex = 0;
  Ref<Text> message;
  bool isToUpperCase = false;
  std::vector<std::string> messages;  ///< stand in for an empty message, in turn
  int messageIndex = 0;
  Ref<GameObject> content;
  Ref<GameObject> loadingObject;
  Ref<Slider> loadingSlider;

  static inline RunRef<AdsToast> instance;

  /// Without the picture; hides itself.
  static void ShowNotice(const std::string& message, float durationAutoHide);
  /// With the picture; hides itself.
  static void ShowLoading(const std::string& message, float durationAutoHide);
  /// Moves the bar to `process`, 0 to 1, and stays until it is hidden.
  static void SetUpdate(const std::string& message, float process, float durationTime, bool showLoadingImage);
  static void HideLoading();

  void Hide(float durationTime);
  /// For content: puts the first picture and the first text in place.
  void OnValidate();

 private:
  void Awake() override;

  void Show(std::string text, float durationAutoHide, bool showLoadingImage);
  void Present(const std::string& text, bool showLoadingImage);
  void HideNow();
  void FitPicture();
};

}  // namespace sky
