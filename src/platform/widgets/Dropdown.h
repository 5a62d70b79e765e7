#pragma once

#include <string>
#include <vector>

#include "platform/widgets/Control.h"

namespace sky {

class Text;

/// Shows one of its options, and on a tap a list to choose another from.
class Dropdown final : public Control {
 public:
  Ref<Text> caption;
  /// Active while it is open.
  Ref<GameObject> list;
  /// Gets one item for each option, named "option" + its index.
  Ref<GameObject> itemContainer;
  /// A `Button` with a `Text` on or under it.
  Template itemTemplate;

  const std::vector<std::string>& Options() const { return options; }
  void SetOptions(std::vector<std::string> newOptions);

  /// The index of the chosen option.
  int Value() const { return value; }
  /// Clamps it to the options, and raises `onValueChanged` when that changes it.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  void Open();
  void Close();

  Event<int> onValueChanged;

 private:
  void OnPointerUp(const Pointer&, bool isTap) override;

  std::vector<std::string> options;
  int value = 0;
};

}  // namespace sky
