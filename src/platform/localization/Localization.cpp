/*
 * Looks up texts by key in a table read from the JSON files among the assets, in the language that
 * the settings name. The table is read once, at the first lookup, and does not change afterwards.
 * Enabled LocalizedText components sit in a registry, through which a change of language refreshes
 * them; disabled ones compare languages when they are enabled and catch up then.
 */
#include "platform/localization/Localization.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/Assets.h"
#include "platform/core/Registry.h"
#include "platform/storage/SettingsStore.h"
#include "platform/widgets/Text.h"

namespace sky {
namespace Localization {
namespace {

constexpr std::string_view LANGUAGE_SETTING = "Language";

/// For each key, its texts in the order of `LANGUAGES`.
using Table = std::map<std::string, std::array<std::string, LANGUAGES.size()>, std::less<>>;

Table ReadTable() {
  Table table;
  for (const std::string& file : ListAssetFiles("text")) {
    try {
      const auto entries = nlohmann::json::parse(ReadAssetFile(file));
      for (const auto& [key, texts] : entries.items()) {
        // A key given twice keeps the texts of the file read last, in all languages: one that is
        // missing there becomes empty, even if the earlier file had it.
        const auto [entry, isNew] = table.try_emplace(key);
        if (!isNew) Log::Warning("The text \"" + key + "\" is given again in " + file);
        for (size_t i = 0; i < LANGUAGES.size(); ++i)
          entry->second[i] = texts.value(std::string(LANGUAGES[i].code), "");
      }
    } catch (const nlohmann::json::exception& error) {
      // The parser does not know which file it was given, so the name is added here.
      throw std::runtime_error(file + ": " + error.what());
    }
  }
  return table;
}

const Table& GetTable() {
  static const Table table = ReadTable();
  return table;
}

/// `LANGUAGES.size()` when there is no such language.
size_t IndexOf(std::string_view name) {
  // Anything from " (" on is ignored, so "English (US)" is looked up as "English".
  return std::ranges::find(LANGUAGES, name.substr(0, name.find(" (")), &Language::name) - LANGUAGES.begin();
}

size_t CurrentIndex() {
  const size_t index = IndexOf(SettingsStore::GetString(LANGUAGE_SETTING));
  // An unset or unknown language falls back to the first.
  return index < LANGUAGES.size() ? index : 0;
}

}  // namespace

std::string CurrentLanguage() { return std::string(LANGUAGES[CurrentIndex()].name); }

bool HasLanguage(std::string_view name) { return IndexOf(name) < LANGUAGES.size(); }

void SetCurrentLanguage(std::string_view name) {
  if (!HasLanguage(name) || IndexOf(name) == CurrentIndex()) return;
  SettingsStore::SetString(LANGUAGE_SETTING, LANGUAGES[IndexOf(name)].name);
  SettingsStore::Save();
  // Goes through a copy, so that the loop holds even if a refresh changes the registry.
  for (LocalizedText* text : std::vector(Registry<LocalizedText>::All())) text->Refresh();
}

bool HasKey(std::string_view key) { return GetTable().contains(key); }

std::string Translate(std::string_view key, const std::vector<std::string>& arguments) {
  const auto found = GetTable().find(key);
  // An empty text counts as missing, and the key itself is shown in its place.
  if (found == GetTable().end() || found->second[CurrentIndex()].empty()) {
    Log::Warning("No " + CurrentLanguage() + " text for \"" + std::string(key) + "\"");
    return std::string(key);
  }
  std::string text = found->second[CurrentIndex()];
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string slot = "{" + std::to_string(i) + "}";
    // The search goes on behind the inserted argument, so an argument that contains its own slot
    // cannot loop for ever. "{0} of {1}" with 3 and 10 becomes "3 of 10".
    for (size_t at = text.find(slot); at != text.npos; at = text.find(slot, at + arguments[i].size())) {
      text.replace(at, slot.size(), arguments[i]);
    }
  }
  return text;
}

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, texts] : GetTable()) keys.push_back(key);
  return keys;
}

}  // namespace Localization

void LocalizedText::SetKey(std::string textKey, std::vector<std::string> textArguments) {
  key = std::move(textKey);
  arguments = std::move(textArguments);
  Refresh();
}

void LocalizedText::OnAdded() { Refresh(); }

void LocalizedText::OnEnable() {
  Registry<LocalizedText>::Add(this);
  if (shownLanguage != Localization::CurrentLanguage()) Refresh();
}

void LocalizedText::OnDisable() { Registry<LocalizedText>::Remove(this); }

void LocalizedText::Refresh() {
  Text* text = Get<Text>();
  // Returns before the language is noted, so a component without a key or Text tries again when it
  // is next enabled.
  if (!text || key.empty()) return;
  shownLanguage = Localization::CurrentLanguage();
  text->SetText(Localization::Translate(key, arguments));
}

}  // namespace sky
