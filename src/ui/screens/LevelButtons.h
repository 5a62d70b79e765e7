#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"

// The buttons of the three level lists, and what those lists share.
namespace sky {

class Button;
class Image;
class Sprite;
class Text;

enum class LevelState { None, Unlocked, Locked };

/// Adds `count` objects to `container` and to `buttons`, a tenth of a second apart. `init` gets each with its index.
Routine DOAddLevelButtons(Template prefab, Ref<GameObject> container, int count, std::vector<Ref<GameObject>>& buttons,
                          std::function<void(GameObject&, int)> init);
void DestroyLevelButtons(std::vector<Ref<GameObject>>& buttons);

/// For whoever starts a level from the menu.
void HideGarage();
/// Makes it the current jump level, and leaves the menu for it.
void StartJumpLevel(int levelID);

/// Shows a level's number and whether it is locked. Enter presses the button of the highest level reached.
class LevelButtonBase : public Component {
 public:
  int levelID = 0;
  Ref<Text> levelTxt;
  Ref<GameObject> lockGO;
  LevelState levelState = LevelState::None;
  Ref<Button> btn;

  virtual void Play() = 0;

 protected:
  /// Binds `Play` if the level is unlocked.
  void Fill(int level, bool isUnlocked, bool isHighest);

 private:
  void OnDisable() override;
};

/// A level button that shakes at a tap while it is locked.
class ShakingLevelButton : public LevelButtonBase {
 public:
  Ref<Image> btnAva;
  std::shared_ptr<Sprite> spriteUnlock, spriteHighest, spriteLock;

 protected:
  void Fill(int level, bool isUnlocked, bool isHighest);

 private:
  void Shake();
};

/// A season level with its stars. It opens the level's detail.
class LevelRampBtnController : public ShakingLevelButton {
 public:
  int seasonID = 0;
  Ref<Image> iconCar;
  std::shared_ptr<Sprite> spriteCarUnlock, spriteCarLock;
  Ref<GameObject> starsContainer;
  std::vector<Ref<GameObject>> stars;

  void Init(int season, int level);
  void Play() override;
};

class LevelJumpBtnController : public ShakingLevelButton {
 public:
  void Init(int level);
  void Play() override;
};

/// A level of the older single list.
class LevelButtonController : public LevelButtonBase {
 public:
  /// Locked, the highest level, any other.
  std::array<std::shared_ptr<Sprite>, 3> stateSprites;
  Ref<Image> buttonImg;

  void Init(int level);
  void Play() override;
};

}  // namespace sky
