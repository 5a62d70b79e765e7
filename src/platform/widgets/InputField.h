#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/Control.h"

namespace sky {

class Text;

/// One line of typing. A tap starts it; Enter, Esc or a tap elsewhere ends it. Meanwhile it has all the keys.
class InputField final : public Control {
 public:
  Ref<Text> label;
  /// Active while the field is empty and not being typed in. May be empty.
  Ref<GameObject> placeholder;
  int characterLimit = 64;
  /// Takes only digits, a point and a minus sign.
  bool isNumeric = false;

  const std::string& GetText() const { return text; }
  /// Raises `onValueChanged` when that changes it.
  void SetText(std::string_view value);

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

 private:
  friend class InputRouter;

  void Awake() override { Show(); }
  void SetFocused(bool value);
  void Type(std::string_view typed);
  void Erase();
  void Show();

  std::string text;
  bool isFocused = false;
};

}  // namespace sky
