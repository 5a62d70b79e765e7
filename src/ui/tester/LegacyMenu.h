#pragma once

#include <vector>

#include "platform/core/Component.h"

// The older menu of ten levels, whose progress is in the settings store.
namespace sky {

/// Holds that menu's panels. The newest one is the instance.
class UIManager : public Component {
 public:
  static constexpr size_t CHOSEN_PANEL = 1, LEVELS_PANEL = 2;

  static inline RunRef<UIManager> Instance;

  std::vector<Ref<GameObject>> panels;

  /// Opens the level after the selected one, and loads the first scene.
  static void WinContinue();

 private:
  void Awake() override { Instance = this; }
};

class MainMenu : public Component {
 public:
  static constexpr int LEVEL_COUNT = 10;

  static void LevelSelect(int i);
  /// By its build index.
  static void LoadScene(int i);
  static void Rate();

 private:
  void Start() override;
};

/// Its level is its position among its siblings.
class LevelSelectButton : public Component {
 public:
  Ref<GameObject> tickImage;
  Ref<GameObject> lockImage;
  int levelIndex = 0;

 private:
  void Start() override;
};

}  // namespace sky
