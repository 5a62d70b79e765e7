#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"

// The settings popup and the language popup that it opens.
namespace sky {

class AdmobNativeUI;
class Button;
class Image;
class SelectLanguageBtn;
class Sprite;
class UIAnim;

class UISettingControler : public Component {
 public:
  Ref<Button> backBtn;
  Ref<AdmobNativeUI> nativeBanner;

  /// Brings the pause screen back, if a level is being played.
  static void ListenerBack();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// A value's name is the language's name in `Localization`.
enum class ELanguage { None, English, French, Japanese, Spanish };

class PopupSelectLanguageController : public Component {
 public:
  std::vector<Ref<SelectLanguageBtn>> buttons;

  /// Selects the button of the current language, if there is one.
  void GetBtnCurrentLanguage();
  /// A language that there is not changes nothing.
  void SetLanguage(ELanguage language);
  void ActiveTick();

 private:
  void Start() override { GetBtnCurrentLanguage(); }
};

class SelectLanguageBtn : public Component {
 public:
  Ref<Image> tickIcon;
  ELanguage language = ELanguage::None;
  std::shared_ptr<Sprite> tickOn, tickOff;
  Ref<PopupSelectLanguageController> popup;
  Ref<Button> btn;

  void SelectLanguage() { popup->SetLanguage(language); }
  void SetTickIcon(bool isLanguageSelected);

 private:
  void Start() override;
};

/// Shows the language popup by itself, once in an install.
class ShowLocallizationFirstTime : public Component {
 public:
  Ref<UIAnim> settingLocalizationTf;

  static bool IsFirstTime();

 private:
  void Start() override;
};

}  // namespace sky
