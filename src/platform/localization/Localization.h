#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace sky {

/// The texts of the screens in each language. The tables are the files assets/text/*.json, each shaped
/// {"key": {"en": "...", "fr": "...", "ja": "...", "es": "..."}}.
namespace Localization {

struct Language {
  std::string_view name;
  std::string_view code;
  std::string_view ownName;
};

inline constexpr std::array<Language, 4> LANGUAGES{{{"English", "en", "English"},
                                                    {"French", "fr", "Français"},
                                                    {"Japanese", "ja", "日本語"},
                                                    {"Spanish", "es", "Español"}}};

/// A name such as "French". English until another is chosen; the choice is remembered.
std::string CurrentLanguage();
/// A region is disregarded: "French (Canada)" is French.
bool HasLanguage(std::string_view name);
/// Does nothing for a language that there is not.
void SetCurrentLanguage(std::string_view name);

bool HasKey(std::string_view key);
/// The text in the current language, with "{0}", "{1}"... replaced by the arguments.
/// A missing key is logged as a warning and shows as itself.
std::string Translate(std::string_view key, const std::vector<std::string>& arguments = {});
std::vector<std::string> Keys();

}  // namespace Localization

/// Keeps the `Text` on its object in the current language.
class LocalizedText final : public Component {
 public:
  explicit LocalizedText(std::string textKey = {}) : key(std::move(textKey)) {}

  const std::string& GetKey() const { return key; }
  void SetKey(std::string textKey, std::vector<std::string> textArguments = {});

 private:
  friend void Localization::SetCurrentLanguage(std::string_view name);

  void OnAdded() override;
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();

  std::string key;
  std::vector<std::string> arguments;
  std::string shownLanguage;
};

}  // namespace sky
