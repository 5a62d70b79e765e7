/*
 * Holds a line of UTF-8 text and edits it at the end only. The router focuses the field, then
 * passes it typing and erasing, which both go through `SetText`, so label, placeholder and event
 * follow from one place.
 */
#include "platform/widgets/InputField.h"

#include <algorithm>

#include "platform/widgets/Text.h"

namespace sky {
namespace {

// The later bytes of a UTF-8 character look like 10xxxxxx.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

void EraseLastCharacter(std::string& text) {
  while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::SetText(std::string_view value) {
  if (value == text) return;
  text = value;
  Show();
  onValueChanged.Raise(std::string(text));
}

void InputField::SetFocused(bool value) {
  isFocused = value;
  Show();
  if (!isFocused) onEndEdit.Raise(std::string(text));
}

void InputField::Type(std::string_view typed) {
  if (isNumeric && typed.find_first_not_of("0123456789.-") != typed.npos) return;
  // Trimmed as a copy, so typing into a full field leaves the text equal and raises nothing.
  std::string longer = text + std::string(typed);
  while (!longer.empty() && std::ranges::count_if(longer, StartsCharacter) > characterLimit) EraseLastCharacter(longer);
  SetText(longer);
}

void InputField::Erase() {
  std::string shorter = text;
  EraseLastCharacter(shorter);
  SetText(shorter);
}

void InputField::Show() {
  if (label) label->SetText(isFocused ? text + "|" : text);
  if (placeholder) placeholder->SetActive(text.empty() && !isFocused);
}

}  // namespace sky
