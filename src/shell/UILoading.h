#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace sky {

class Image;
class Sprite;
class Text;
class UIAnim;

/// The loading screen: a picture that changes at every showing, a bar, and a status or a tip.
/// Without an instance every operation does nothing. An empty `status` stands for a random tip.
class UILoading : public Component {
 public:
  static inline RunRef<UILoading> instance;

  Ref<UIAnim> anim;
  Ref<Image> imageFill;
  Ref<Image> imageBackground;
  std::vector<std::shared_ptr<Sprite>> sprites;
  Ref<Text> status;
  /// A tip that is a key of the text tables is translated.
  std::vector<std::string> tipTricks;

  /// Brings the screen in with an empty bar, and then does `SetProcess`. Calls made while it comes in fill the bar
  /// as the last of them asks, and then run every `onDone` in the order of the calls.
  static void Show(Action onDone = {}, float value = 1, std::string status = {});
  /// Moves the bar to `value` over `value` seconds of game time: 3 looks full after 1 s and is done after 3 s.
  /// It replaces the fill under way, whose `onDone` is then never called.
  static void SetProcess(Action onDone, float value, std::string status = {});
  /// Fills the rest of the bar, and takes the screen away.
  static void Hide();
  /// From when it starts to come in until it has gone.
  static bool IsUp();
  static std::string TipTrick();

 private:
  void Awake() override;
  /// Once it has gone, its picture is let go until it is shown again: the next showing brings another.
  void OnDisable() override;

  void StopFilling();

  static inline RunLocal<int> indexSprite;

  /// What the bar does once the screen has come in.
  struct Fill {
    Action onDone;
    float value;
    std::string status;
  };
  std::optional<Fill> fillOnceShown;
};

}  // namespace sky
