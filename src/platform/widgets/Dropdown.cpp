/*
 * Keeps a list of options and the index of one, and shows that one in the caption. A tap opens the
 * list, which is filled anew from the options; a click on an item closes it and sets the value.
 * `SetValue` and `SetOptions` both clamp through `SetValueWithoutNotify`.
 */
#include "platform/widgets/Dropdown.h"

#include <algorithm>

#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace sky {

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
  options = std::move(newOptions);
  SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index) {
  const int before = value;
  SetValueWithoutNotify(index);
  if (value != before) onValueChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // The lower bound is applied last: with no options the upper one is -1, and the value still ends
  // at 0.
  value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
  if (caption) caption->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::Open() {
  for (GameObject* item : itemContainer->Children()) Destroy(*item);
  for (int index = 0; index < std::ssize(options); ++index) {
    Instantiate(itemTemplate, itemContainer.Get(), [&](GameObject& item) {
      item.name = "option" + std::to_string(index);
      item.GetInChildren<Text>()->SetText(options[index]);
      item.Require<Button>().onClick.Subscribe(this, [this, index] {
        // Closed first, so a handler of `onValueChanged` finds the list already shut.
        Close();
        SetValue(index);
      });
    });
  }
  list->SetActive(true);
}

void Dropdown::Close() { list->SetActive(false); }

void Dropdown::OnPointerUp(const Pointer&, bool isTap) {
  if (isTap && !list->IsActiveSelf()) Open();
}

}  // namespace sky
