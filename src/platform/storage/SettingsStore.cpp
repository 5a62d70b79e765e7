/*
 * Holds settings as a map of int, float or string values, backed by one JSON file. The file is
 * read when the object is built. Setters change only the map and mark it dirty, and Save writes
 * the whole map if it is dirty. That happens on request, when the app pauses and when the object
 * is destroyed.
 */
#include "platform/storage/SettingsStore.h"

#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonEntry.h"

namespace sky::SettingsStore {
namespace {

constexpr std::string_view FILE_NAME = "settings.json";

class Settings : public Object {
 public:
  using Value = std::variant<int, float, std::string>;

  Settings() {
    // Parse fills the map entry by entry, so a failure halfway would leave some settings behind
    // without the clearing.
    if (!Files::ReadOrMoveAside(FILE_NAME, [this](std::string_view text) { Parse(text); })) values.clear();
    App::Current().onPaused.Subscribe(this, &Settings::Save);
  }
  // Run-local values outlive every component, so this catches what was set while quitting too.
  ~Settings() override { Save(); }

  bool Has(std::string_view key) const { return values.contains(key); }

  template <class T>
  T Get(std::string_view key, T fallback) const {
    const auto found = values.find(key);
    // A value stored under another type counts as absent: GetInt on a key set as a float returns
    // the fallback.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }

  void Set(std::string_view key, const Value& value) {
    const auto [entry, isNew] = values.try_emplace(std::string(key), value);
    // Setting an equal value leaves the flag alone and so causes no write. A change of type alone,
    // such as 1 to 1.0f, counts as a change.
    isDirty |= isNew || entry->second != value;
    entry->second = value;
  }

  void Clear() {
    values.clear();
    isDirty = true;
  }

  // Exceptions stop here, which matters because the destructor calls this and must not throw.
  void Save() {
    if (!isDirty) return;
    try {
      auto root = nlohmann::json::object();
      for (const auto& entry : values) std::visit([&](const auto& value) { root[entry.first] = value; }, entry.second);
      Files::Write(FILE_NAME, JsonText(root));
      // Cleared only after the write went through, so a failed one is tried again at the next
      // Save.
      isDirty = false;
    } catch (const std::exception& error) {
      Log::Exception(error);
    }
  }

 private:
  void Parse(std::string_view text) {
    const auto root = std::make_shared<const nlohmann::json>(ParseJson(text));
    for (const auto& [key, entry] : JsonEntry(std::string(FILE_NAME), root).Members()) {
      // JSON has no infinity and no NaN: such a float was written as null.
      if (entry.IsNull()) continue;
      if (entry.IsString()) {
        values[key] = entry.As<std::string>();
      } else if (root->at(key).is_number_float()) {
        values[key] = entry.As<float>();
      } else {
        // Anything else, such as a boolean or an array, throws here and makes the whole file count
        // as unreadable.
        values[key] = entry.As<int>();
      }
    }
  }

  std::map<std::string, Value, std::less<>> values;
  bool isDirty = false;
};

RunLocal<Settings> settings;

}  // namespace

bool HasKey(std::string_view key) { return settings->Has(key); }

int GetInt(std::string_view key, int fallback) { return settings->Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return settings->Get(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
  // The map holds std::string, and the lookup goes by exact type, so the fallback has to be
  // converted first.
  return settings->Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) { settings->Set(key, value); }
void SetFloat(std::string_view key, float value) { settings->Set(key, value); }
void SetString(std::string_view key, std::string_view value) { settings->Set(key, std::string(value)); }

// Empties the map only; the file keeps its old content until the next Save.
void DeleteAll() { settings->Clear(); }
void Save() { settings->Save(); }

}  // namespace sky::SettingsStore
